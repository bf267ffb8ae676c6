// A started headless library in a working folder of its own with a dat/
// folder of fixture files, and every handle of the tables back at -1.
#ifndef KELMARIS_TESTS_DATA_DATA_FIXTURE_H
#define KELMARIS_TESTS_DATA_DATA_FIXTURE_H

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "data/assets.h"
#include "data/game_data.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/data/fixture_files.h"
#include "tests/support/work_folder.h"

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder comes first, because WriteDataFolder creates dat relative to the working
        // directory.
        folder_ = std::make_unique<testsupport::WorkFolder>();
        dir_ = folder_->Path();
        headless::Reset();
        // The tables are globals and outlive a test, so handles left by an earlier one have to be
        // cleared before the tests compare with -1.
        ForgetHandles();
        fixture::WriteDataFolder();
        ChangeWindowMode(1);
        // A fatal failure in SetUp makes googletest skip the test body, but TearDown still runs.
        ASSERT_EQ(SetScreenMode(320, 240, 16, 60), 0);
        ASSERT_EQ(InitLibrary(), 0);
        ASSERT_EQ(SetTransparentColor(0, 255, 255), 0);
    }
    void TearDown() override
    {
        headless::Reset();
        ForgetHandles();
        folder_.reset();
    }

    // Only overwrites the stored numbers and releases nothing; TearDown calls it after the
    // headless reset. MusicTable is left alone.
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

    std::unique_ptr<testsupport::WorkFolder> folder_;
    std::filesystem::path dir_;
};

#endif
