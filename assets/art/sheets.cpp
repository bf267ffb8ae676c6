/*
 * Builds the character, shot and object sheets. Each build function starts a fresh image, asks for
 * its list of cells and hands both to Assemble, which checks the cells, calls back for the sprite
 * of an index and copies it in; the finished sheet then goes through QuantizeTo16Bit. The position
 * in the cell list is the only link between a cell and its drawing, so the order in which the cell
 * functions list their cells and the index arithmetic in the drawing callbacks must change
 * together.
 */
#include "assets/art/sheets.h"

#include <cstdio>
#include <functional>

#include "assets/art/draw.h"
#include "assets/art/sprites.h"
#include "data/game_data.h"

namespace art {
namespace {

bool SameRect(const Cell& a, const Cell& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Right and bottom edges are exclusive, so cells that merely touch do not overlap: x 0 with width
// 16 against x 16 fails at 16 < 16.
bool Overlap(const Cell& a, const Cell& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Places the sprites of `cells` (drawn by `draw(i)`) into the sheet. A cell
// identical to an earlier one is the same sprite for two table rows and is
// drawn once; the drawing for such rows is made to suit both.
bool Assemble(Image& sheet, const std::vector<Cell>& cells, const std::function<Image(std::size_t)>& draw)
{
    bool fine = true;
    for (std::size_t i = 0; i < cells.size(); i++) {
        const Cell& cell = cells[i];
        if (cell.x < 0 || cell.y < 0 || cell.x + cell.width > sheet.Width() || cell.y + cell.height > sheet.Height()) {
            std::fprintf(stderr, "%s lies outside its sheet\n", cell.name.c_str());
            fine = false;
            // The loop goes on after a bad cell, so one run reports the problems of the whole
            // list.
            continue;
        }
        bool drawnBefore = false;
        // Looks only at earlier cells, so a clashing pair is printed once. A partial overlap turns
        // the result false, yet the sprite is still drawn.
        for (std::size_t j = 0; j < i; j++) {
            if (SameRect(cells[j], cell)) {
                drawnBefore = true;
            } else if (Overlap(cells[j], cell)) {
                std::fprintf(stderr, "%s partly overlaps %s\n", cell.name.c_str(), cells[j].name.c_str());
                fine = false;
            }
        }
        if (drawnBefore) {
            continue;
        }
        Image sprite = draw(i);
        // Nothing may spill out of the cell, whatever the drawing did.
        for (int y = 0; y < cell.height; y++) {
            for (int x = 0; x < cell.width; x++) {
                sheet.Set(cell.x + x, cell.y + y, sprite.At(x, y));
            }
        }
    }
    return fine;
}

}  // namespace

std::vector<Cell> CharacterCells()
{
    std::vector<Cell> cells;
    for (int t = 0; t < TANK_COUNT; t++) {
        const TankSpec& tank = TankTable[t];
        cells.push_back({tank.CellX, tank.CellY, tank.Width, SPRITE_HEIGHT, "tank " + std::to_string(t)});
    }
    for (int e = 0; e < ENEMY_TYPE_COUNT; e++) {
        const EnemySpec& enemy = EnemyTable[e];
        cells.push_back(
            {enemy.RightCellX, enemy.RightCellY, enemy.Width, SPRITE_HEIGHT, "enemy " + std::to_string(e) + " right"});
        cells.push_back(
            {enemy.LeftCellX, enemy.LeftCellY, enemy.Width, SPRITE_HEIGHT, "enemy " + std::to_string(e) + " left"});
    }
    return cells;
}

std::vector<Cell> ShotCells()
{
    std::vector<Cell> cells;
    for (int w = 0; w < PLAYER_WEAPON_COUNT; w++) {
        const WeaponSpec& spec = PlayerWeaponTable[w];
        cells.push_back({spec.CellX, spec.CellY, spec.Width, spec.Height, "player weapon " + std::to_string(w)});
    }
    for (int w = 0; w < ENEMY_WEAPON_COUNT; w++) {
        const WeaponSpec& spec = EnemyWeaponTable[w];
        cells.push_back({spec.CellX, spec.CellY, spec.Width, spec.Height, "enemy weapon " + std::to_string(w)});
    }
    return cells;
}

std::vector<Cell> ObjectCells()
{
    // The icons stack in the 16 columns right of the logo and end at row 48. The logo must stay at
    // index 0, since BuildObjectSheet passes i - 1 to DrawMapIcon.
    return {{0, 0, 320, 60, "logo"},
            {320, 0, 16, 16, "map icon 0"},
            {320, 16, 16, 16, "map icon 1"},
            {320, 32, 16, 16, "map icon 2"}};
}

bool BuildCharacterSheet(Image& sheet)
{
    sheet = Image(kCharacterSheetWidth, kCharacterSheetHeight);
    bool fine = Assemble(sheet, CharacterCells(), [](std::size_t i) {
        if (i < TANK_COUNT) {
            return DrawTank(static_cast<int>(i));
        }
        // Undoes the order of CharacterCells, where right and left cells follow the tanks in
        // pairs. Index TANK_COUNT + 5 gives type 2 with remainder 1, the left cell of enemy 2.
        int type = static_cast<int>((i - TANK_COUNT) / 2);
        bool left = (i - TANK_COUNT) % 2 == 1;
        Image right = DrawEnemy(type);
        return left ? Mirrored(right) : right;
    });
    QuantizeTo16Bit(sheet);
    return fine;
}

bool BuildShotSheet(Image& sheet)
{
    sheet = Image(kShotSheetWidth, kShotSheetHeight);
    bool fine = Assemble(sheet, ShotCells(), [](std::size_t i) {
        return i < PLAYER_WEAPON_COUNT ? DrawPlayerShot(static_cast<int>(i))
                                       : DrawEnemyShot(static_cast<int>(i - PLAYER_WEAPON_COUNT));
    });
    QuantizeTo16Bit(sheet);
    return fine;
}

bool BuildObjectSheet(Image& sheet)
{
    sheet = Image(kObjectSheetWidth, kObjectSheetHeight);
    bool fine = Assemble(sheet, ObjectCells(),
                         [](std::size_t i) { return i == 0 ? DrawLogo() : DrawMapIcon(static_cast<int>(i - 1)); });
    QuantizeTo16Bit(sheet);
    return fine;
}

}  // namespace art
