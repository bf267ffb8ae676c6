// The battle bot wins the first stage with the first tank: a whole battle
// played through RunBattle, from the fade-in to the records, by the player
// the campaign playthrough and the soak rely on.
#include <stdio.h>
#include <stdlib.h>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "data/selection.h"
#include "platform/backend/headless/headless.h"
#include "save/save_data.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/battle_bot.h"

namespace battle_test {
namespace {

constexpr unsigned kSeed = 7;

class BattleBotTest : public BattleFixture {
protected:
    unsigned RandomSeed() const override { return kSeed; }
};

TEST_F(BattleBotTest, TankZeroWinsTheFirstStage)
{
    ResetSaveData();
    SelectedStage = 0;
    SelectedMode = MODE_NORMAL;
    headless::SetFrameHook([](int frame) {
        if (frame > 20000) {
            fprintf(stderr, "the battle did not end\n");
            abort();
        }
        testsupport::HoldKeys(frame, testsupport::DecideBattleKeys());
    });
    int ending = RunBattle(0);
    headless::SetFrameHook(nullptr);

    EXPECT_EQ(ending, 0);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(StageCleared, 1);
    EXPECT_GT(PlayerHp, 0);
    EXPECT_EQ(PlayerVisible, 1);
    EXPECT_GT(TimeLeft, 0);
    EXPECT_EQ(Progress, 1);
    EXPECT_EQ(BestTime[0][0], TimeLeft);
    EXPECT_EQ(BestScore[0][0], 0);
    printf("bot: won with %d of 2000 ticks left and %d of 200 HP\n", TimeLeft, PlayerHp);
}

}  // namespace
}  // namespace battle_test
