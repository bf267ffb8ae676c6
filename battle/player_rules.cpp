// The player's side of a battle frame: typed characters, the tank's
// movement and firing, reloads, the endurance refill and the tank's
// animation.
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/pause.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"

// Turns typed characters and held keys into the tank's actions and advances its counters. Each
// weapon has a reload counter, a round count and a refill accumulator in the battle state, and one
// helper per task serves all three weapons through pointers to them. PlayerDown blocks moving and
// firing from the moment destruction starts, while AnimatePlayer counts that destruction out and
// reports its end.
enum {
    PLAYER_SHOT_BOTTOM = 1960,  // field units: halfway up the tank's sprite
    REFILL_PER_ROUND = 15000,
};

void StartTankDestruction(void)
{
    PlayerAnim = DESTRUCTION_START;
    StopMusicPlayback();
    PlaySoundByKey(SOUND_DESTRUCTION);
    PlayerDown = 1;
}

int HitSoundOfKind(int kind)
{
    return kind == WEAPON_LIGHT ? SOUND_LIGHT_HIT : SOUND_HEAVY_HIT;
}

void HandleTypedCharacter(void)
{
    // Each test looks without taking, so all three see the same character
    // (after a pause: the one typed after its closing Enter).
    if (PeekChar() == CHAR_ENTER) {
        RunPause();
    }
    // The guard keeps a second key press from restarting a destruction that is already running.
    if (PeekChar() == CHAR_SELF_DESTRUCT && PlayerDown == 0 && StageCleared == 0) {
        PlayerHp = 0;
        StartTankDestruction();
    }
    if (PeekChar() == CHAR_HP_NUMBERS) {
        ShowHpNumbers = ShowHpNumbers == 0 ? 1 : 0;
    }
    // Removes the character the tests only looked at, so one is used up per frame.
    GetCharInput(1);
}

void MoveTank(void)
{
    if (PlayerDown != 0) {
        return;
    }
    const TankSpec* tank = &TankTable[PlayerTank];
    // With both keys held the moves cancel out, except where an edge clamp cuts one short: at the
    // right edge the tank ends one Mobility step to the left.
    if (KeyState[KEY_RIGHT] != 0) {
        PlayerX += tank->Mobility;
        if (PlayerX + tank->Width * 10 > FIELD_WIDTH) {
            PlayerX = FIELD_WIDTH - tank->Width * 10;
        }
    }
    if (KeyState[KEY_LEFT] != 0) {
        PlayerX -= tank->Mobility;
        if (PlayerX < 0) {
            PlayerX = 0;
        }
    }
}

static void FireMount(int key, const WeaponMount* mount, int muzzle, int* reload, int* rounds)
{
    // The reload test is for equality, so it relies on ReloadMount stopping the counter exactly at
    // the mount's value.
    if (KeyState[key] == 0 || PlayerDown != 0 || StageCleared != 0 || *rounds == 0 ||
        *reload != mount->Reload) {
        return;
    }
    const WeaponSpec* weapon = &PlayerWeaponTable[mount->Weapon];
    // Centres the unscaled shot on the muzzle and sets its bottom edge at 1960; a shot 16 pixels
    // high gets Y 1960 - 160 = 1800.
    FireWeapon(mount->Weapon, SIDE_PLAYER, mount->Power, mount->ShotSpeed,
               PlayerX + (muzzle - weapon->Width / 2) * 10,
               PLAYER_SHOT_BOTTOM - weapon->Height * 10);
    *rounds -= 1;
    *reload = 0;
}

void FirePlayerWeapons(void)
{
    const TankSpec* tank = &TankTable[PlayerTank];
    FireMount(KEY_Z, &tank->Main, tank->MainMuzzle, &MainReload, &MainRounds);
    FireMount(KEY_X, &tank->Sub, tank->SubMuzzle, &SubReload, &SubRounds);
    FireMount(KEY_C, &tank->Special, tank->SpecialMuzzle, &SpecialReload, &SpecialRounds);
}

static void ReloadMount(const WeaponMount* mount, int* reload, int rounds)
{
    // With no rounds left the counter stays where the last shot left it.
    if (rounds == 0) {
        return;
    }
    *reload += 1;
    if (*reload >= mount->Reload) {
        *reload = mount->Reload;
    }
}

void ReloadPlayerWeapons(void)
{
    const TankSpec* tank = &TankTable[PlayerTank];
    ReloadMount(&tank->Main, &MainReload, MainRounds);
    ReloadMount(&tank->Sub, &SubReload, SubRounds);
    ReloadMount(&tank->Special, &SpecialReload, SpecialRounds);
}

static void RefillMount(const WeaponMount* mount, int* accumulator, int* rounds)
{
    // Each frame adds the mount's full round count, so a mount of 20 gains a round every 15000 /
    // 20 = 750 frames, and a bigger magazine refills faster per round. The remainder is carried
    // over. A mount that is already full still spends the 15000, so no rounds are saved up.
    if (*accumulator >= REFILL_PER_ROUND) {
        *rounds += 1;
        if (*rounds >= mount->Rounds) {
            *rounds = mount->Rounds;
        }
        *accumulator -= REFILL_PER_ROUND;
    }
}

void RefillEndurance(void)
{
    if (SelectedMode != MODE_ENDURANCE) {
        return;
    }
    const TankSpec* tank = &TankTable[PlayerTank];
    MainRefill += tank->Main.Rounds;
    SubRefill += tank->Sub.Rounds;
    SpecialRefill += tank->Special.Rounds;
    RefillMount(&tank->Main, &MainRefill, &MainRounds);
    RefillMount(&tank->Sub, &SubRefill, &SubRounds);
    RefillMount(&tank->Special, &SpecialRefill, &SpecialRounds);
}

int AnimatePlayer(void)
{
    if (PlayerAnim == ANIM_NONE) {
        return 0;
    }
    // Counting comes before the tests, so a flash started at 0 shows frames up to 9 and ends on
    // reaching 10.
    PlayerAnim += 1;
    if (PlayerAnim < DESTRUCTION_START) {
        if ((PlayerAnim & 255) >= HIT_FLASH_LENGTH) {
            PlayerAnim = ANIM_NONE;
        }
        return 0;
    }
    // 288 & 255 is 32, so destruction ends after frame 287. The 1 is returned once, as the counter
    // goes back to none.
    if ((PlayerAnim & 255) >= DESTRUCTION_LENGTH) {
        PlayerAnim = ANIM_NONE;
        PlayerVisible = 0;
        return 1;
    }
    return 0;
}
