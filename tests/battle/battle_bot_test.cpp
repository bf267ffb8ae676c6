// A scripted player wins the first stage: it drives under the nearest enemy
// (aiming ahead of it by the time its shots need to climb to the enemy's
// row), fires while lined up and steps aside from enemy shots about to land.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "battle/battle.h"
#include "battle/battle_steps.h"
#include "battle/geometry.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "save/save_data.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

constexpr unsigned kSeed = 7;

// Frames a player shot leaving at field height y needs to climb into the
// lower half of row k's sprite.
int ClimbFrames(int y, int speed, int k)
{
    int target = (GroundLinePixel(k) - EnemyDrawHeight(k) / 4) * 10;
    int frames = 0;
    while (y > target && frames < 400) {
        DepthZone zone = ZoneOfY(y);
        y -= zone == ZONE_FAR ? speed / 2 : zone == ZONE_MIDDLE ? 3 * speed / 4 : speed;
        frames++;
    }
    return frames;
}

struct BotChoice {
    bool left, right, fire;
};

BotChoice Decide()
{
    const TankSpec& tank = TankTable[PlayerTank];
    int centre = PlayerX / 10 + tank.Width / 2;
    BotChoice choice{false, false, false};

    // Enemy shots that will land on the tank's columns soon: step away.
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        const Shot& shot = ShotPool[i];
        if (shot.Weapon == -1 || shot.Side == SIDE_PLAYER) continue;
        int bottom = (ShotTop(i) + ShotDrawHeight(i) * 10) / 10;
        int left = ShotLeft(i) / 10;
        int right = left + ShotDrawWidth(i);
        if (bottom < 150 || bottom > 215) continue;
        if (right < PlayerX / 10 - 8 || left > PlayerX / 10 + tank.Width + 8) continue;
        int shotCentre = (left + right) / 2;
        bool goLeft = shotCentre > centre ? PlayerX > 300 : PlayerX > FIELD_WIDTH - 300 - tank.Width * 10;
        choice.left = goLeft;
        choice.right = !goLeft;
        return choice;
    }

    int best = -1;
    int bestAim = 0;
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        const EnemySlot& slot = EnemySlots[k];
        if (slot.Type == -1 || slot.Anim >= DESTRUCTION_START) continue;
        int width = EnemyDrawWidth(k);
        int step = ScaleByRow(EnemyTable[slot.Type].Speed, k);
        int frames = ClimbFrames(1860, tank.Main.ShotSpeed, k);
        int ahead = (slot.Dir == DIR_RIGHT ? step : -step) * frames / 10;
        int aim = slot.X / 10 + width / 2 + ahead;
        if (aim < tank.Width / 2 || aim > 320 - tank.Width / 2) continue;
        if (best < 0 || abs(aim - centre) < abs(bestAim - centre)) {
            best = k;
            bestAim = aim;
        }
    }
    if (best < 0) return choice;
    choice.right = bestAim > centre + 1;
    choice.left = bestAim < centre - 1;
    choice.fire = abs(bestAim - centre) <= EnemyDrawWidth(best) / 3;
    return choice;
}

class BattleBotTest : public BattleFixture {
protected:
    unsigned RandomSeed() const override { return kSeed; }
};

TEST_F(BattleBotTest, TankZeroWinsTheFirstStage)
{
    ResetSaveData();
    Progress = 0;
    memset(BestTime, 0, sizeof BestTime);
    memset(BestScore, 0, sizeof BestScore);
    SelectedStage = 0;
    SelectedMode = 0;

    headless::SetFrameHook([](int frame) {
        if (frame > 20000) {
            fprintf(stderr, "the battle did not end\n");
            abort();
        }
        BotChoice choice = Decide();
        const int keys[] = {KEY_LEFT, KEY_RIGHT, KEY_Z, KEY_X, KEY_C};
        const bool down[] = {choice.left, choice.right, choice.fire, choice.fire, choice.fire};
        for (int n = 0; n < 5; n++) {
            if (down[n]) {
                headless::PressKey(frame, keys[n]);
            } else {
                headless::ReleaseKey(frame, keys[n]);
            }
        }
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
