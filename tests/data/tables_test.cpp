// What the game data tables promise each other: every weapon row in use,
// every key playable, names that fit their fields, cells inside the sheets.
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/game_data.h"

namespace {

// Both ranges are inclusive. The stage lists depend on this split: air lists hold only these
// types, ground lists none of them.
bool IsAirType(int type)
{
    return (type >= 12 && type <= 15) || (type >= 24 && type <= 27);
}

bool SoundKeyExists(int key)
{
    for (const SoundEntry& entry : SoundTable) {
        // Only the low byte of the key is compared, so 0x107 finds the entry for 0x07.
        if (entry.Key == (unsigned char)key) {
            return true;
        }
    }
    return false;
}

bool MusicKeyExists(int key)
{
    for (const MusicEntry& entry : MusicTable) {
        if (entry.Key == (unsigned char)key) {
            return true;
        }
    }
    return false;
}

// A fixed-size text field: NUL-terminated within the field, NUL-padded after.
template <size_t N>
size_t FieldLength(const char (&field)[N])
{
    // strnlen stops at N, so a field without a terminator yields N and fails the next check
    // instead of being read past its end. The padding loop then has nothing to visit.
    size_t length = strnlen(field, N);
    EXPECT_LT(length, N);
    for (size_t i = length; i < N; i++) {
        EXPECT_EQ(field[i], 0) << "padding byte " << i;
    }
    return length;
}

TEST(Tables, EveryWeaponRowIsUsed)
{
    // Collects the distinct weapon rows that some tank mounts; rows shared between tanks count
    // once.
    std::set<int> player;
    for (const TankSpec& tank : TankTable) {
        for (const WeaponMount* mount : {&tank.Main, &tank.Sub, &tank.Special}) {
            // Only the special mount may be empty, marked by -1. The main and sub mounts need a
            // real row.
            ASSERT_GE(mount->Weapon, mount == &tank.Special ? -1 : 0) << tank.Name;
            ASSERT_LT(mount->Weapon, PLAYER_WEAPON_COUNT);
            if (mount->Weapon >= 0) {
                player.insert(mount->Weapon);
            }
        }
    }
    // The indices were checked to lie between 0 and the count - 1, so a set of full size means
    // that no row is left unused.
    EXPECT_EQ(player.size(), static_cast<size_t>(PLAYER_WEAPON_COUNT));

    std::set<int> enemy;
    for (const EnemySpec& type : EnemyTable) {
        ASSERT_GE(type.Weapon, 0);
        ASSERT_LT(type.Weapon, ENEMY_WEAPON_COUNT);
        ASSERT_GE(type.DeathWeapon, -1);
        ASSERT_LT(type.DeathWeapon, ENEMY_WEAPON_COUNT);
        enemy.insert(type.Weapon);
        // A death weapon uses an enemy weapon row just as the normal one does. Without one, marked
        // by -1, its power and shot speed have to be zero as well.
        if (type.DeathWeapon >= 0) {
            enemy.insert(type.DeathWeapon);
        } else {
            EXPECT_EQ(type.DeathPower, 0);
            EXPECT_EQ(type.DeathShotSpeed, 0);
        }
    }
    EXPECT_EQ(enemy.size(), static_cast<size_t>(ENEMY_WEAPON_COUNT));
}

TEST(Tables, TankMaximaScaleTheSelectionBars)
{
    int hp = 0, armour = 0, mobility = 0, power = 0;
    for (const TankSpec& tank : TankTable) {
        hp = std::max(hp, tank.Hp);
        armour = std::max(armour, tank.Armour);
        mobility = std::max(mobility, tank.Mobility);
        // The power maximum runs over the three mounts of each tank, so a special weapon can set
        // it alone.
        power = std::max({power, tank.Main.Power, tank.Sub.Power, tank.Special.Power});
    }
    // These are the full-scale values of the bars. A tank that exceeds one of them needs the scale
    // changed together with the table.
    EXPECT_EQ(hp, 500);
    EXPECT_EQ(armour, 50);
    EXPECT_EQ(mobility, 12);
    EXPECT_EQ(power, 300);

    // The one tank without a special weapon carries an empty mount.
    const WeaponMount& none = TankTable[3].Special;
    EXPECT_EQ(none.Weapon, -1);
    EXPECT_EQ(none.Power + none.ShotSpeed + none.Reload + none.Rounds, 0);
}

TEST(Tables, StageListsAndIconKinds)
{
    for (const StageSpec& stage : StageTable) {
        SCOPED_TRACE(stage.MapX);
        ASSERT_GE(stage.GroundCount, 1);
        ASSERT_LE(stage.GroundCount, 12);
        ASSERT_GE(stage.AirCount, 1);
        ASSERT_LE(stage.AirCount, 4);
        // Set once any used slot, ground or air, holds a type from 16 up; it decides the icon kind
        // expected below.
        bool laterTypes = false;
        for (int i = 0; i < 12; i++) {
            int type = stage.GroundEnemies[i];
            // Used slots come first and the rest are zero. The count marks the end, not the zero,
            // since type 0 itself would pass as a ground type.
            if (i >= stage.GroundCount) {
                EXPECT_EQ(type, 0);
                continue;
            }
            EXPECT_FALSE(IsAirType(type)) << type;
            EXPECT_LT(type, ENEMY_TYPE_COUNT);
            laterTypes |= type >= 16;
        }
        for (int i = 0; i < 4; i++) {
            int type = stage.AirEnemies[i];
            if (i >= stage.AirCount) {
                EXPECT_EQ(type, 0);
                continue;
            }
            // No separate upper limit is needed here, because an air type is at most 27.
            EXPECT_TRUE(IsAirType(type)) << type;
            laterTypes |= type >= 16;
        }
        // Ground types 3 and 11 with air type 15 give kind 1; replacing the 15 with 24 gives kind
        // 2.
        EXPECT_EQ(stage.IconKind, laterTypes ? 2 : 1);
        EXPECT_GE(stage.Background, 1);
        EXPECT_LE(stage.Background, 8);
    }
}

TEST(Tables, EveryKeyTheGamePlaysIsInItsTable)
{
    for (const WeaponSpec* table : {PlayerWeaponTable, EnemyWeaponTable}) {
        int count = table == PlayerWeaponTable ? PLAYER_WEAPON_COUNT : ENEMY_WEAPON_COUNT;
        for (int w = 0; w < count; w++) {
            EXPECT_TRUE(SoundKeyExists(table[w].FireSound)) << w;
        }
    }
    // These effect keys are listed by hand because they are not read from a table here; the same
    // goes for the music keys below.
    for (int key : {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}) {
        EXPECT_TRUE(SoundKeyExists(key)) << key;
    }
    for (const StageSpec& stage : StageTable) {
        EXPECT_TRUE(MusicKeyExists(stage.Music)) << stage.Music;
    }
    for (int key : {0x00, 0x01, 0x02, 0x03, 0x22}) {
        EXPECT_TRUE(MusicKeyExists(key)) << key;
    }
}

TEST(Tables, KeysMirrorTheirFileNames)
{
    std::set<int> keys;
    for (const MusicEntry& entry : MusicTable) {
        // A music file name starts with its key in hexadecimal: "11brown.dat" gives 0x11, which is
        // 17 and not eleven.
        EXPECT_EQ(std::stoi(std::string(entry.File, 2), nullptr, 16), entry.Key) << entry.File;
        EXPECT_EQ(entry.Handle, -1);
        EXPECT_LE(FieldLength(entry.File), 12u);
        keys.insert(entry.Key);
    }
    // Repeated keys would collapse in the set, so a full size proves that they are unique.
    EXPECT_EQ(keys.size(), static_cast<size_t>(MUSIC_COUNT));
    // Music and effects are looked up in separate tables, so a key such as 0x11 may appear in
    // both; without clearing, the shared ones would spoil the count.
    keys.clear();
    for (const SoundEntry& entry : SoundTable) {
        ASSERT_EQ(std::string(entry.File, 2), "SE");
        // Effect names carry the key after the "SE" prefix: "SE15sht3.dat" gives 0x15.
        EXPECT_EQ(std::stoi(std::string(entry.File + 2, 2), nullptr, 16), entry.Key) << entry.File;
        EXPECT_LE(FieldLength(entry.File), 12u);
        keys.insert(entry.Key);
    }
    EXPECT_EQ(keys.size(), static_cast<size_t>(SOUND_COUNT));
}

TEST(Tables, NamesFitTheirFields)
{
    for (const TankSpec& tank : TankTable) {
        EXPECT_GT(FieldLength(tank.Name), 0u);
    }
    for (const WeaponSpec& weapon : PlayerWeaponTable) {
        EXPECT_GT(FieldLength(weapon.Name), 0u);
    }
    for (const WeaponSpec& weapon : EnemyWeaponTable) {
        EXPECT_GT(FieldLength(weapon.Name), 0u);
    }
    for (const EnemySpec& type : EnemyTable) {
        EXPECT_GT(FieldLength(type.Name), 0u);
    }
    // Shift-JIS: the stage names are at most 16 bytes and the last four bytes
    // of the field are always zero.
    std::set<std::string> longest;
    for (const StageSpec& stage : StageTable) {
        size_t length = FieldLength(stage.Name);
        EXPECT_LE(length, 16u);
        // Sixteen bytes are eight double-byte characters, the longest name allowed.
        if (length == 16) {
            longest.insert(stage.Name);
        }
    }
    // Comparing sets makes the table order irrelevant. The literals have to be compiled in the
    // same encoding as the table, as in UTF-8 each of these names would take 24 bytes.
    EXPECT_EQ(longest,
              (std::set<std::string>{"ロックフィールド", "ウィストブランチ", "ウォーターホール", "フォワードケープ"}));
}

// The sheets are made to the smallest size that holds every cell; a cell
// outside it is a typing error in a table.
TEST(Tables, SpriteCellsFillTheirSheets)
{
    int right = 0, bottom = 0;
    for (const TankSpec& tank : TankTable) {
        // Position plus width is the first column after the cell, so the largest such value is
        // directly the sheet width needed.
        right = std::max(right, tank.CellX + tank.Width);
        bottom = std::max(bottom, tank.CellY + SPRITE_HEIGHT);
    }
    for (const EnemySpec& type : EnemyTable) {
        right = std::max({right, type.RightCellX + type.Width, type.LeftCellX + type.Width});
        bottom = std::max({bottom, type.RightCellY + SPRITE_HEIGHT, type.LeftCellY + SPRITE_HEIGHT});
    }
    // Equality works both ways: a cell too far out raises the maximum, and a lost outermost cell
    // lowers it. The fixture writes its sheets in these same sizes.
    EXPECT_EQ(right, 476);
    EXPECT_EQ(bottom, 240);

    // Starts again for the shot sheet, whose cells have nothing to do with the extents above.
    right = bottom = 0;
    for (const WeaponSpec* table : {PlayerWeaponTable, EnemyWeaponTable}) {
        int count = table == PlayerWeaponTable ? PLAYER_WEAPON_COUNT : ENEMY_WEAPON_COUNT;
        for (int w = 0; w < count; w++) {
            right = std::max(right, table[w].CellX + table[w].Width);
            bottom = std::max(bottom, table[w].CellY + table[w].Height);
            // The range check relies on the order of the kind constants, with WEAPON_LIGHT lowest
            // and WEAPON_QUINTUPLE highest; a new kind has to lie between them or move a limit.
            EXPECT_GE(table[w].Kind, WEAPON_LIGHT);
            EXPECT_LE(table[w].Kind, WEAPON_QUINTUPLE);
        }
    }
    EXPECT_EQ(right, 240);
    EXPECT_EQ(bottom, 159);
}

}  // namespace
