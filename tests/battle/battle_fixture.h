// The game started as WinMain starts it, in a fresh working folder, and
// small helpers to prepare a battle's state by hand.
#ifndef KELMARIS_TESTS_BATTLE_BATTLE_FIXTURE_H
#define KELMARIS_TESTS_BATTLE_BATTLE_FIXTURE_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/shot_pool.h"
#include "tests/support/work_folder.h"

namespace battle_test {

// One frame of the battle loop without its picture; true when the battle
// ended in it (and the frame would not be drawn).
bool StepFrame();

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Seed for GetRandomUpTo, taken by the library start in SetUp.
    virtual unsigned RandomSeed() const { return 1; }

    // The state every battle starts from, for this stage, mode and tank.
    static void StartState(int stage, int mode, int tank);
    // An enemy entering row k at x, with its type's HP and a ready weapon.
    static void PutEnemy(int k, int type, int x, int dir);
    static void PutShot(int i, int weapon, int side, int power, int speed, int x, int y, int spread = SPREAD_STRAIGHT);
    static int OccupiedShots();
    static void ReleaseKeys();
    static void Type(int code);

    // The sound keys played and the music changes so far, in order:
    // "sound 07", "music-start", "music-stop".
    static std::vector<std::string> AudioEvents();
    static std::vector<int> SoundKeys();
    static void ClearLog();

private:
    std::unique_ptr<testsupport::WorkFolder> folder_;
};

}  // namespace battle_test

#endif
