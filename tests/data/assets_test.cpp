// LoadAssets: the order of the loads, the cut rectangles and what a missing
// file leaves behind.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/screens.h"
#include "tests/data/data_fixture.h"

namespace {

// The files of dat/ in the order they were opened.
class OpenWatcher {
public:
    // The watch covers only opens that happen after this point, so a test builds the watcher after
    // its files are written and just before LoadAssets. The path is relative, so dat has to exist
    // in the working directory by then. IN_NONBLOCK is what lets Opened finish instead of waiting
    // for more events.
    OpenWatcher()
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd_, "dat", IN_OPEN);
    }
    ~OpenWatcher() { close(fd_); }

    // Consecutive opens of one file (a look at its content, then the decode)
    // count once.
    std::vector<std::string> Opened()
    {
        // Reading drains the queue, so a second call would return only the opens made since the
        // first.
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            ssize_t n = read(fd_, buffer, sizeof buffer);
            // With the queue empty, the non-blocking read returns -1, which ends the loop.
            if (n <= 0) {
                break;
            }
            for (char* at = buffer; at < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                std::string name = event->len ? event->name : "";
                // Only neighbours are merged: opens of A, A, B, A give A, B, A, so a file reopened
                // later still shows up as out of order.
                if (!name.empty() && (names.empty() || names.back() != name)) {
                    names.push_back(name);
                }
                // Events vary in size: len counts the name together with its NUL padding, and is 0
                // when the event carries no name.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_ = -1;
};

std::vector<std::string> Sheets()
{
    return {"GRchrdt.dat", "GRweap.dat", "GRobjdt.dat"};
}

// Gives the files of rows 0 to count - 1. For a missing row 4, Effects(4) is therefore exactly
// what should have been opened before it.
std::vector<std::string> Effects(int count)
{
    std::vector<std::string> names;
    for (int s = 0; s < count; s++) {
        names.push_back(SoundTable[s].File);
    }
    return names;
}

// A cut shows exactly its rectangle of the sheet.
void ExpectCut(int handle, int x, int y, int width, int height, const std::string& what)
{
    SCOPED_TRACE(what);
    // A failed assertion leaves only this helper, so the caller goes on to its next cut.
    ASSERT_NE(handle, -1);
    using kel::graphics::ReadPixel;
    // Two opposite corners fix both the position and the size of the cut, since SheetPixel gives
    // neighbouring pixels different colours.
    EXPECT_EQ(ReadPixel(handle, 0, 0), fixture::SheetPixel(x, y));
    EXPECT_EQ(ReadPixel(handle, width - 1, height - 1), fixture::SheetPixel(x + width - 1, y + height - 1));
    // One pixel past the right and bottom edges has to read 0. A sheet pixel has at least 0x80 in
    // blue, so a cut that is too large cannot pass here.
    EXPECT_EQ(ReadPixel(handle, width, 0), 0u);
    EXPECT_EQ(ReadPixel(handle, 0, height), 0u);
}

// Not the opposite of EverySpriteCut: when just some of the sprites are cut, both return false.
// Tests therefore use the one that states the exact outcome.
bool NoSpriteCut()
{
    bool none = LogoSprite == -1;
    for (const TankSpec& tank : TankTable) none = none && tank.Sprite == -1;
    for (const EnemySpec& type : EnemyTable) none = none && type.RightSprite == -1 && type.LeftSprite == -1;
    for (const WeaponSpec& weapon : PlayerWeaponTable) none = none && weapon.Sprite == -1;
    for (const WeaponSpec& weapon : EnemyWeaponTable) none = none && weapon.Sprite == -1;
    for (int icon : MapIconSprites) none = none && icon == -1;
    return none;
}

bool EverySpriteCut()
{
    bool all = LogoSprite != -1;
    for (const TankSpec& tank : TankTable) all = all && tank.Sprite != -1;
    for (const EnemySpec& type : EnemyTable) all = all && type.RightSprite != -1 && type.LeftSprite != -1;
    for (const WeaponSpec& weapon : PlayerWeaponTable) all = all && weapon.Sprite != -1;
    for (const WeaponSpec& weapon : EnemyWeaponTable) all = all && weapon.Sprite != -1;
    for (int icon : MapIconSprites) all = all && icon != -1;
    return all;
}

int LoadedEffects()
{
    int loaded = 0;
    // The comparison adds 1 for a row with a handle and 0 for a row at -1.
    for (const SoundEntry& entry : SoundTable) loaded += entry.Handle != -1;
    return loaded;
}

using AssetLoading = DataFolderTest;

TEST_F(AssetLoading, LoadsSheetsThenEffectsInTableOrder)
{
    OpenWatcher watcher;
    ASSERT_EQ(LoadAssets(), 0);
    std::vector<std::string> expected = Sheets();
    for (const std::string& effect : Effects(SOUND_COUNT)) expected.push_back(effect);
    EXPECT_EQ(watcher.Opened(), expected);
    EXPECT_EQ(LoadedEffects(), SOUND_COUNT);
}

TEST_F(AssetLoading, EverySpriteShowsItsCell)
{
    ASSERT_EQ(LoadAssets(), 0);
    for (const TankSpec& tank : TankTable) {
        ExpectCut(tank.Sprite, tank.CellX, tank.CellY, tank.Width, SPRITE_HEIGHT, "tank");
    }
    for (const EnemySpec& type : EnemyTable) {
        ExpectCut(type.RightSprite, type.RightCellX, type.RightCellY, type.Width, SPRITE_HEIGHT, "enemy right");
        ExpectCut(type.LeftSprite, type.LeftCellX, type.LeftCellY, type.Width, SPRITE_HEIGHT, "enemy left");
    }
    // As pointers the two tables lose their array size, so the row count is picked by comparing
    // addresses.
    for (const WeaponSpec* table : {PlayerWeaponTable, EnemyWeaponTable}) {
        int count = table == PlayerWeaponTable ? PLAYER_WEAPON_COUNT : ENEMY_WEAPON_COUNT;
        for (int w = 0; w < count; w++) {
            ExpectCut(table[w].Sprite, table[w].CellX, table[w].CellY, table[w].Width, table[w].Height,
                      "shot " + std::to_string(w));
        }
    }
    ExpectCut(LogoSprite, 0, 0, 320, 60, "logo");
    // The icons form a column to the right of the 320 pixel wide logo: kind 2 starts at (320, 32)
    // and ends at x 336, the full width of the sheet.
    for (int kind = 0; kind < 3; kind++) {
        ExpectCut(MapIconSprites[kind], 320, 16 * kind, 16, 16, "icon " + std::to_string(kind));
    }
}

TEST_F(AssetLoading, MissingShotSheetStillLoadsTheOtherSheets)
{
    std::filesystem::remove("dat/GRweap.dat");
    OpenWatcher watcher;
    EXPECT_EQ(LoadAssets(), -1);
    // A failed open raises no event, so the missing sheet leaves a gap in the list while the sheet
    // after it is still opened.
    EXPECT_EQ(watcher.Opened(), (std::vector<std::string>{"GRchrdt.dat", "GRobjdt.dat"}));
    // Cutting waits for the whole set of sheets: the two that were found yield no sprite, and no
    // effect is loaded either.
    EXPECT_TRUE(NoSpriteCut());
    EXPECT_EQ(LoadedEffects(), 0);
}

TEST_F(AssetLoading, MissingEffectStopsTheLoadingAtOnce)
{
    // Row 19 is the last effect, so 19 others load before the failure; row 4 leaves only rows 0 to
    // 3 loaded.
    for (int missing : {19, 4}) {
        SCOPED_TRACE(SoundTable[missing].File);
        // The previous pass left sprite and effect handles in the global tables, which would
        // otherwise be counted as results of this pass.
        ForgetHandles();
        // Puts back the file removed in the previous pass. It has to come before the watcher, or
        // these writes would be listed as opens too.
        fixture::WriteDataFolder();
        std::filesystem::remove(std::string("dat/") + SoundTable[missing].File);
        OpenWatcher watcher;
        EXPECT_EQ(LoadAssets(), -1);
        std::vector<std::string> expected = Sheets();
        for (const std::string& effect : Effects(missing)) expected.push_back(effect);
        EXPECT_EQ(watcher.Opened(), expected);
        EXPECT_TRUE(EverySpriteCut());
        EXPECT_EQ(LoadedEffects(), missing);
        for (int s = missing; s < SOUND_COUNT; s++) {
            EXPECT_EQ(SoundTable[s].Handle, -1) << s;
        }
    }
}

TEST_F(AssetLoading, SheetStoredAsJpegLoadsUnderItsName)
{
    // Replaces the PNG of the same name and size. Only the handles are checked afterwards, because
    // JPEG is lossy and exact pixel colours would not survive.
    fixture::WriteJpegSheet("dat/GRobjdt.dat", 336, 60);
    EXPECT_EQ(LoadAssets(), 0);
    EXPECT_TRUE(EverySpriteCut());
}

TEST_F(AssetLoading, StartFromAnotherDirectoryFailsAtTheSheets)
{
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    EXPECT_EQ(LoadAssets(), -1);
    EXPECT_TRUE(NoSpriteCut());
    // Returns to the fixture's folder before TearDown releases it. The checks above are EXPECTs,
    // so a failed one still reaches this line.
    std::filesystem::current_path(dir_);
}

}  // namespace
