// The pictures and sprite sheets in the built dat/: decodable, the right
// sizes, every table cell inside its sheet and holding a sprite, the map
// icons opaque, the last ending's closing words readable on their picture,
// and the generator's output the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "tests/assets_art/decoded_picture.h"
#include "tests/support/work_folder.h"

namespace {

using art_test::Decode;
using art_test::DecodedPicture;
using art_test::PictureFormat;

// Pixels are compared as 0xRRGGBB, and only this exact value counts as transparent: a cyan one
// step off in any channel counts as part of a sprite.
constexpr std::uint32_t kCyan = 0x00FFFF;

std::string DatPath(const std::string& name)
{
    return std::string(KELMARIS_DAT_DIR) + "/" + name;
}

// Each file is decoded on its first request and then found by name. A picture that failed to
// decode is kept as well, so callers check its error before reading pixels. The reference holds
// until a call with a new name, which may move the vector's elements, so fetch it again after such
// a call.
const DecodedPicture& Sheet(const std::string& name)
{
    static std::vector<std::pair<std::string, DecodedPicture>> cache;
    for (const auto& [cached, picture] : cache) {
        if (cached == name) {
            return picture;
        }
    }
    cache.emplace_back(name, Decode(DatPath(name)));
    return cache.back().second;
}

// A rectangle of a sheet in pixels, with x and y its top left corner. The name serves only the
// failure messages.
struct Cell {
    std::string what;
    int x, y, width, height;
};

// Tank and enemy widths come from the tables while the height is common to them all. An enemy
// gives two cells, one for each direction it faces.
std::vector<Cell> CharacterCells()
{
    std::vector<Cell> cells;
    for (int t = 0; t < TANK_COUNT; t++) {
        const TankSpec& s = TankTable[t];
        cells.push_back({"tank " + std::to_string(t), s.CellX, s.CellY, s.Width, SPRITE_HEIGHT});
    }
    for (int e = 0; e < ENEMY_TYPE_COUNT; e++) {
        const EnemySpec& s = EnemyTable[e];
        cells.push_back({"enemy " + std::to_string(e) + " right", s.RightCellX, s.RightCellY, s.Width, SPRITE_HEIGHT});
        cells.push_back({"enemy " + std::to_string(e) + " left", s.LeftCellX, s.LeftCellY, s.Width, SPRITE_HEIGHT});
    }
    return cells;
}

std::vector<Cell> ShotCells()
{
    std::vector<Cell> cells;
    for (int w = 0; w < PLAYER_WEAPON_COUNT; w++) {
        const WeaponSpec& s = PlayerWeaponTable[w];
        cells.push_back({"player weapon " + std::to_string(w), s.CellX, s.CellY, s.Width, s.Height});
    }
    for (int w = 0; w < ENEMY_WEAPON_COUNT; w++) {
        const WeaponSpec& s = EnemyWeaponTable[w];
        cells.push_back({"enemy weapon " + std::to_string(w), s.CellX, s.CellY, s.Width, s.Height});
    }
    return cells;
}

// The icons are stacked in the column just right of the 320-pixel logo, which is why that sheet
// must be at least 320 + 16 = 336 wide.
std::vector<Cell> IconCells()
{
    return {{"map icon 0", 320, 0, 16, 16}, {"map icon 1", 320, 16, 16, 16}, {"map icon 2", 320, 32, 16, 16}};
}

// Counts the pixels that are not cyan. The right and bottom edges are excluded, so x0 320 and x1
// 336 cover 16 columns. The bounds are not checked here: callers pass areas inside the sheet.
int OpaqueIn(const DecodedPicture& sheet, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; y++) {
        for (int x = x0; x < x1; x++) {
            count += sheet.At(x, y) != kCyan;
        }
    }
    return count;
}

// The sizes are lower bounds: a sheet may be larger, as long as its cells fit.
struct SheetCase {
    std::string file;
    int minWidth;
    int minHeight;
    std::vector<Cell> cells;
};

std::vector<SheetCase> SheetCases()
{
    std::vector<Cell> objects = IconCells();
    objects.insert(objects.begin(), {"logo", 0, 0, 320, 60});
    return {{"GRchrdt.dat", 476, 240, CharacterCells()},
            {"GRweap.dat", 240, 159, ShotCells()},
            {"GRobjdt.dat", 336, 60, objects}};
}

TEST(ArtSheets, AreLosslessAndLargeEnoughAndEveryCellHoldsASprite)
{
    for (const SheetCase& c : SheetCases()) {
        SCOPED_TRACE(c.file);
        const DecodedPicture& sheet = Sheet(c.file);
        ASSERT_EQ(sheet.error, "");
        // The transparent colour must survive exactly, which JPEG would not keep.
        EXPECT_EQ(sheet.format, PictureFormat::Png);
        EXPECT_GE(sheet.width, c.minWidth);
        EXPECT_GE(sheet.height, c.minHeight);
        for (const Cell& cell : c.cells) {
            SCOPED_TRACE(cell.what);
            // These four must be ASSERTs and come before the count: a cell reaching outside the
            // sheet ends the test here, before OpaqueIn would read pixels that do not exist.
            ASSERT_GE(cell.x, 0);
            ASSERT_GE(cell.y, 0);
            ASSERT_LE(cell.x + cell.width, sheet.width);
            ASSERT_LE(cell.y + cell.height, sheet.height);
            EXPECT_GT(OpaqueIn(sheet, cell.x, cell.y, cell.x + cell.width, cell.y + cell.height), 0);
        }
    }
}

TEST(ArtSheets, CellsOfDifferentSpritesNeverPartlyOverlap)
{
    // Rows that share a sprite name the very same cell; any other overlap
    // would ask one pixel to belong to two pictures.
    for (const SheetCase& c : SheetCases()) {
        for (std::size_t i = 0; i < c.cells.size(); i++) {
            for (std::size_t j = i + 1; j < c.cells.size(); j++) {
                const Cell& a = c.cells[i];
                const Cell& b = c.cells[j];
                bool same = a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
                // The comparisons are strict, so cells that only touch do not overlap: the logo
                // ends at x 320 and the icons begin there, and 320 < 320 is false.
                bool overlap =
                    a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_TRUE(same || !overlap) << a.what << " and " << b.what << " in " << c.file;
            }
        }
    }
}

// A type counts as flying when at least one stage lists it among its air enemies. One that no
// stage lists there is held to the rule for ground sprites.
bool IsAirType(int type)
{
    for (const StageSpec& stage : StageTable) {
        for (int i = 0; i < stage.AirCount; i++) {
            if (stage.AirEnemies[i] == type) {
                return true;
            }
        }
    }
    return false;
}

TEST(ArtSheets, GroundSpritesStandOnTheBottomRowAndAirSpritesFlyInTheVisibleRows)
{
    const DecodedPicture& sheet = Sheet("GRchrdt.dat");
    ASSERT_EQ(sheet.error, "");
    for (int t = 0; t < TANK_COUNT; t++) {
        const TankSpec& s = TankTable[t];
        // From 39 to 40 is a single row, the last of a sprite 40 rows high. The literals here and
        // for the enemies below must follow SPRITE_HEIGHT if it changes.
        EXPECT_GT(OpaqueIn(sheet, s.CellX, s.CellY + 39, s.CellX + s.Width, s.CellY + 40), 0) << "tank " << t;
    }
    for (int e = 0; e < ENEMY_TYPE_COUNT; e++) {
        const EnemySpec& s = EnemyTable[e];
        for (auto [x, y] : {std::pair{s.RightCellX, s.RightCellY}, std::pair{s.LeftCellX, s.LeftCellY}}) {
            if (IsAirType(e)) {
                // The air row draws a sprite from 10 rows above the screen's top.
                EXPECT_EQ(OpaqueIn(sheet, x, y, x + s.Width, y + 10), 0) << "enemy " << e;
            } else {
                EXPECT_GT(OpaqueIn(sheet, x, y + 39, x + s.Width, y + 40), 0) << "enemy " << e;
            }
        }
    }
}

TEST(ArtSheets, LeftFacingEnemiesAreTheMirrorOfTheRightFacingOnes)
{
    const DecodedPicture& sheet = Sheet("GRchrdt.dat");
    ASSERT_EQ(sheet.error, "");
    for (int e = 0; e < ENEMY_TYPE_COUNT; e++) {
        const EnemySpec& s = EnemyTable[e];
        int differing = 0;
        for (int y = 0; y < SPRITE_HEIGHT; y++) {
            for (int x = 0; x < s.Width; x++) {
                // Column x of the right-facing cell is paired with column Width - 1 - x of the
                // left-facing one: at width 40, column 0 meets column 39. Transparent pixels are
                // compared too, so the outlines must mirror as well.
                differing += sheet.At(s.RightCellX + x, s.RightCellY + y) !=
                             sheet.At(s.LeftCellX + s.Width - 1 - x, s.LeftCellY + y);
            }
        }
        EXPECT_EQ(differing, 0) << "enemy " << e;
    }
}

TEST(ArtSheets, MapIconsHaveNoTransparentPixelsAndTheLogoHasATransparentSurround)
{
    const DecodedPicture& sheet = Sheet("GRobjdt.dat");
    ASSERT_EQ(sheet.error, "");
    for (const Cell& icon : IconCells()) {
        // 256 is 16 * 16, so one cyan pixel in an icon is enough to fail.
        EXPECT_EQ(OpaqueIn(sheet, icon.x, icon.y, icon.x + 16, icon.y + 16), 256) << icon.what;
    }
    // Only the four corner pixels of the 320 by 60 logo are looked at.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{319, 0}, std::pair{0, 59}, std::pair{319, 59}}) {
        EXPECT_EQ(sheet.At(x, y), kCyan) << x << "," << y;
    }
}

TEST(ArtPictures, EveryPictureIsAFullScreenWithoutTheTransparentColour)
{
    std::vector<std::string> files = {"GRmap.dat", "GRtitle.dat", "GRend1.dat", "GRend2.dat"};
    for (int b = 1; b <= 8; b++) {
        files.push_back("GRback" + std::to_string(b) + ".dat");
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        DecodedPicture picture = Decode(DatPath(file));
        ASSERT_EQ(picture.error, "");
        EXPECT_EQ(picture.width, 320);
        EXPECT_EQ(picture.height, 240);
        // Pictures are drawn without transparency, so stray cyan would show
        // as bright holes.
        int cyan = 0;
        for (std::uint32_t pixel : picture.pixels) {
            cyan += pixel == kCyan;
        }
        EXPECT_EQ(cyan, 0);
    }
}

// The relative luminance of an sRGB colour, 0 for black and 1 for white. Each channel is made
// linear before weighting, and the shifts 16, 8 and 0 take red, green and blue in the order of the
// weights.
double RelativeLuminance(std::uint32_t pixel)
{
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int c = 0; c < 3; c++) {
        const double v = ((pixel >> (16 - 8 * c)) & 0xFF) / 255.0;
        sum += weights[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// The last ending writes "THE END" in white at (139, 114), seven 6-pixel
// characters 12 pixels high, over its picture: every pixel around the
// words must be dark enough for white to stand out as readable text does
// (a contrast of at least 4.5 to 1).
TEST(ArtPictures, TheLastEndingsClosingWordsStandOnDarkGround)
{
    DecodedPicture picture = Decode(DatPath("GRend2.dat"));
    ASSERT_EQ(picture.error, "");
    // No contrast exceeds 21, that of white on black (1.05 / 0.05), so the first pixel can only
    // lower it or leave it.
    double lowest = 21;
    // The words cover x 139 to 180 and y 114 to 125; the loops add one pixel on every side.
    for (int y = 113; y < 127; y++) {
        for (int x = 138; x < 182; x++) {
            // 1.05 is white's luminance plus 0.05. A grey of 0x767676 gives about 4.54 and passes,
            // while 0x777777 gives about 4.48 and fails.
            lowest = std::min(lowest, 1.05 / (RelativeLuminance(picture.At(x, y)) + 0.05));
        }
    }
    EXPECT_GE(lowest, 4.5);
}

TEST(ArtGenerator, TwoRunsWriteTheSameBytes)
{
    testsupport::WorkFolder folder;
    std::filesystem::path first = folder.Path() / "first";
    std::filesystem::path second = folder.Path() / "second";
    // Each run is a process of its own, so nothing kept in memory carries over from the first to
    // the second.
    for (const auto& dir : {first, second}) {
        std::string command = std::string(KELMARIS_ART_TOOL) + " " + dir.string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first)) {
        SCOPED_TRACE(entry.path().filename().string());
        testsupport::Bytes a = testsupport::ReadBytes(entry.path());
        // Two empty files would compare equal, so emptiness is checked separately.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, testsupport::ReadBytes(second / entry.path().filename()));
        files++;
    }
    // This equals the number of files the tests above open: three sheets, four named pictures and
    // eight GRback pictures. It has to change with them.
    EXPECT_EQ(files, 15);
}

}  // namespace
