// The three sprite sheets, every sprite at the cell its table row names.
#pragma once

#include <string>
#include <vector>

#include "assets/art/image.h"

namespace art {

struct Cell {
    int x;
    int y;
    int width;
    int height;
    std::string name;  // for messages and the contact sheet
};

// The cells of each sheet, in table order: tanks, then each enemy type's
// right and left cell; player weapons, then enemy weapons.
std::vector<Cell> CharacterCells();
std::vector<Cell> ShotCells();
std::vector<Cell> ObjectCells();

// Each returns false (after printing which cells clash) when two different
// cells partly overlap: the tables would then ask one pixel to be two sprites.
bool BuildCharacterSheet(Image& sheet);
bool BuildShotSheet(Image& sheet);
bool BuildObjectSheet(Image& sheet);

inline constexpr int kCharacterSheetWidth = 476;
inline constexpr int kCharacterSheetHeight = 240;
inline constexpr int kShotSheetWidth = 240;
inline constexpr int kShotSheetHeight = 159;
inline constexpr int kObjectSheetWidth = 336;
inline constexpr int kObjectSheetHeight = 60;

}  // namespace art
