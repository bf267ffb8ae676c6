/*
 * Starts the game on the headless backend before each test and shuts it down after, and gives
 * tests direct ways to fill the battle's global state. Tests either step the battle with StepFrame
 * or run it whole, then read back what was played from the backend's event log. The log is read
 * from a shared mark, g_logStart, which ClearLog moves to the end, so events before it are not
 * reported.
 */
#include "tests/battle/battle_fixture.h"

#include <stdio.h>
#include <string.h>

#include <filesystem>

#include "battle/battle_steps.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/input/input_feed.h"
#include "platform/platform.h"
#include "tests/support/game_start.h"

namespace battle_test {

namespace {
size_t g_logStart = 0;
}

// The random seed has to be in place before the library starts. A skip returns before folder_ is
// made, and TearDown takes the empty pointer as the sign that nothing was started.
void BattleFixture::SetUp()
{
    // The sprite sheets come from the data build; until it has made them
    // there is nothing to fight with.
    if (!std::filesystem::exists(std::filesystem::path(KELMARIS_DAT_DIR) / "GRchrdt.dat")) {
        GTEST_SKIP() << "no sprite sheets built under " << KELMARIS_DAT_DIR;
    }
    headless::Reset();
    g_logStart = 0;
    folder_ = std::make_unique<testsupport::WorkFolder>();
    folder_->LinkData();
    headless::SetRandomSeed(RandomSeed());
    ASSERT_TRUE(testsupport::StartLikeWinMain()) << "the data files under " << KELMARIS_DAT_DIR;
    ReleaseKeys();
}

void BattleFixture::TearDown()
{
    if (!folder_) {
        return;
    }
    headless::SetFrameHook(nullptr);
    EndLibrary();
    folder_.reset();
}

void BattleFixture::StartState(int stage, int mode, int tank)
{
    SelectedStage = stage;
    SelectedMode = mode;
    ResetBattleState(tank);
    // Cleared last, so sounds logged while the state was set up do not count for the test.
    ClearLog();
}

// Overwrites whatever row k held. A test that wants a damaged or dying enemy changes Hp or Anim
// afterwards.
void BattleFixture::PutEnemy(int k, int type, int x, int dir)
{
    EnemySlot* slot = &EnemySlots[k];
    slot->Type = type;
    slot->Hp = EnemyTable[type].Hp;
    slot->Reload = EnemyTable[type].Reload;
    slot->X = x;
    slot->Dir = dir;
    slot->Anim = ANIM_NONE;
}

void BattleFixture::PutShot(int i, int weapon, int side, int power, int speed, int x, int y, int spread)
{
    ShotPool[i] = Shot{weapon, side, power, speed, x, y, spread};
}

int BattleFixture::OccupiedShots()
{
    int count = 0;
    for (const Shot& shot : ShotPool) {
        // Weapon -1 marks a free slot.
        count += shot.Weapon != -1;
    }
    return count;
}

void BattleFixture::ReleaseKeys()
{
    memset(KeyState, 0, sizeof KeyState);
}

void BattleFixture::Type(int code)
{
    kel::input::QueueChar(code);
}

bool StepFrame()
{
    if (StepBattle() != 0) {
        return true;
    }
    // Advances only when the battle goes on; after BATTLE_FRAME_WRAP - 1 comes 0.
    BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
    return false;
}

// The first table entry whose file name occurs in the detail gives the key; -1 when none does,
// which AudioEvents prints as "sound FF".
static int SoundKeyOfDetail(const std::string& detail)
{
    for (const SoundEntry& entry : SoundTable) {
        if (detail.find(entry.File) != std::string::npos) {
            return entry.Key;
        }
    }
    return -1;
}

std::vector<std::string> BattleFixture::AudioEvents()
{
    std::vector<std::string> events;
    const auto& log = headless::Log();
    for (size_t i = g_logStart; i < log.size(); i++) {
        const headless::Event& event = log[i];
        if (event.kind == "sound") {
            char text[16];
            snprintf(text, sizeof text, "sound %02X", SoundKeyOfDetail(event.detail) & 0xFF);
            events.push_back(text);
        } else if (event.kind == "music-start" || event.kind == "music-stop") {
            events.push_back(event.kind);
        }
    }
    return events;
}

std::vector<int> BattleFixture::SoundKeys()
{
    std::vector<int> keys;
    const auto& log = headless::Log();
    for (size_t i = g_logStart; i < log.size(); i++) {
        if (log[i].kind == "sound") {
            keys.push_back(SoundKeyOfDetail(log[i].detail));
        }
    }
    return keys;
}

void BattleFixture::ClearLog()
{
    g_logStart = headless::Log().size();
}

}  // namespace battle_test
