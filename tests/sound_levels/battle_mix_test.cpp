// A crowded battle at its loudest, with every weapon of a tank firing, the
// enemies firing back, hits and destructions over the stage's music, mixed
// by the real mixer: the sound is never cut at full scale.
#include <string>
#include <vector>

#include "bench/loudest_battle.h"
#include "data/game_data.h"
#include "platform/backend/headless/headless.h"
#include "tests/sound_levels/game_sound_fixture.h"

namespace {

using soundlevels::GameSoundTest;

class BattleMix : public GameSoundTest {};

bool Played(size_t fromEvent, int key)
{
    for (const SoundEntry& entry : SoundTable) {
        if (entry.Key != key) continue;
        const auto& log = headless::Log();
        for (size_t i = fromEvent; i < log.size(); i++) {
            if (log[i].kind == "sound" && log[i].detail.find(entry.File) != std::string::npos) return true;
        }
    }
    return false;
}

// Every tank, so that every player weapon and its fire sound is heard, on
// stage 8, whose enemies come thick and fire heavy shots.
TEST_F(BattleMix, EveryWeaponFiringOverTheMusicNeverReachesFullScale)
{
    constexpr int kStage = 7;
    constexpr int kSeconds = 8;
    for (int tank = 0; tank < TANK_COUNT; tank++) {
        SCOPED_TRACE("tank " + std::to_string(tank + 1));
        Start(kSeconds + 2, true);
        const size_t fromEvent = headless::Log().size();
        PlayLoudestBattle(kStage, tank, kSeconds * 50);

        // The battle was the loud one meant: its music on throughout, the
        // tank's fire sounds, hits and destructions all played.
        EXPECT_TRUE(headless::LogOf("music-stop").empty());
        for (const WeaponMount* mount : {&TankTable[tank].Main, &TankTable[tank].Sub, &TankTable[tank].Special}) {
            if (mount->Weapon != -1) {
                EXPECT_TRUE(Played(fromEvent, PlayerWeaponTable[mount->Weapon].FireSound)) << mount->Weapon;
            }
        }
        EXPECT_TRUE(Played(fromEvent, 0x05) || Played(fromEvent, 0x06)) << "a hit";
        EXPECT_TRUE(Played(fromEvent, 0x07)) << "a destruction";

        const size_t frames = soundlevels::CapturedFrames();
        ASSERT_GT(frames, 44100u * kSeconds * 9 / 10);
        const int16_t* sound = soundlevels::CapturedFrom(0);
        EXPECT_GT(soundlevels::RmsDb(sound, frames), -24.0) << "the battle is heard";
        EXPECT_LT(soundlevels::Peak(sound, frames), 32767) << "no sample at full scale";
        EXPECT_LE(soundlevels::LongestFlatTop(sound, frames), 4) << "no wave cut flat";
    }
}

}  // namespace
