// The battle bot, for the battle tests, the campaign playthrough and the
// soak: a player for real battles. It reads the battle state the frame left
// behind and chooses the keys held through the next frame. It foresees the
// flight of every shot on the field with the battle's own flight and hit
// rules, so it steps out of the way of enemy shots that will reach the
// tank's band, keeps clear of the columns a ready enemy can hit before the
// tank could get out, drives to where its next shot meets an enemy, and
// fires a mount only when that firing adds damage.
#ifndef KELMARIS_TESTS_SUPPORT_BATTLE_BOT_H
#define KELMARIS_TESTS_SUPPORT_BATTLE_BOT_H

#include <vector>

namespace testsupport {

struct HeldKeys {
    bool left = false;
    bool right = false;
    bool main = false;
    bool sub = false;
    bool special = false;
};

// The keys for the next battle frame. Reads the battle state only.
HeldKeys DecideBattleKeys();

// Presses and releases the battle keys through the headless script so that
// they are down in the frame after `frame`.
void HoldKeys(int frame, const HeldKeys& keys);

// The tanks unlocked at the progress in memory, strongest first against the
// stage's enemies: by what their weapons do to them and what they can take.
std::vector<int> TanksByStrength(int stage);

}  // namespace testsupport

#endif
