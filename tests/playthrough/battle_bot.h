// A player for real battles: it reads the battle state the frame left
// behind and chooses the keys held through the next frame. It foresees the
// flight of every shot on the field with the battle's own flight and hit
// rules, so it steps out of the way of enemy shots that will reach the
// tank's band, keeps clear of the columns a ready enemy can hit before the
// tank could get out, drives to where its next shot meets an enemy, and
// fires a mount only when that firing adds damage.
#ifndef KELMARIS_TESTS_PLAYTHROUGH_BATTLE_BOT_H
#define KELMARIS_TESTS_PLAYTHROUGH_BATTLE_BOT_H

#include <vector>

namespace playthrough {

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

// The offered tanks 0..offered-1 for a stage, strongest first, by what
// their weapons do against the stage's enemies and what they can take.
std::vector<int> TanksByStrength(int stage, int offered);

// How many tanks the tank selection offers at a given progress.
int OfferedTanks(int progress);

}  // namespace playthrough

#endif
