// A started headless library in a directory of its own with a dat/ folder of
// fixture files, and every handle of the tables back at -1.
#ifndef KELMARIS_TESTS_DATA_DATA_FIXTURE_H
#define KELMARIS_TESTS_DATA_DATA_FIXTURE_H

#include <stdlib.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "data/assets.h"
#include "data/game_data.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/data/fixture_files.h"

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kelmaris-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        headless::Reset();
        ForgetHandles();
        fixture::WriteDataFolder();
        ChangeWindowMode(1);
        ASSERT_EQ(SetScreenMode(320, 240, 16, 60), 0);
        ASSERT_EQ(InitLibrary(), 0);
        ASSERT_EQ(SetTransparentColor(0, 255, 255), 0);
    }
    void TearDown() override
    {
        headless::Reset();
        ForgetHandles();
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static void ForgetHandles()
    {
        for (TankSpec& tank : TankTable) tank.Sprite = -1;
        for (EnemySpec& type : EnemyTable) type.RightSprite = type.LeftSprite = -1;
        for (WeaponSpec& weapon : PlayerWeaponTable) weapon.Sprite = -1;
        for (WeaponSpec& weapon : EnemyWeaponTable) weapon.Sprite = -1;
        for (SoundEntry& entry : SoundTable) entry.Handle = -1;
        LogoSprite = -1;
        for (int& icon : MapIconSprites) icon = -1;
    }

    std::filesystem::path dir_;
    std::filesystem::path old_;
};

#endif
