// The battle picture: enemy status boxes, enemies, the tank, the shots and
// the status bar along the bottom.
#include "battle/battle_picture.h"

#include <string.h>

#include "battle/battle_state.h"
#include "battle/geometry.h"
#include "battle/shot_pool.h"
#include "data/game_data.h"
#include "platform/platform.h"

// Paints the battle from the shared state without changing that state. DrawBattlePicture lays down
// the background, then DrawBattle adds the layers from back to front: enemy boxes, enemies, tank,
// shots and status bar, so later ones cover earlier ones. Positions are kept in tenths of a pixel
// and divided by 10 here. The frame number only drives the blinking warnings in the status bar.
enum {
    TANK_TOP = 176,  // the 40-pixel tank stands on the status bar
    BLINK_PERIOD = 20,
    BLINK_ON = 10,       // warning boxes show on frames 0..9 of every 20
    TIME_WARNING = 300,  // ticks
    STATUS_FONT_SIZE = 10,
    DEFAULT_FONT_SIZE = 12,
};

static unsigned int Black(void)
{
    return GetColorValue(0, 0, 0);
}
static unsigned int White(void)
{
    return GetColorValue(255, 255, 255);
}
static unsigned int Red(void)
{
    return GetColorValue(255, 0, 0);
}
static unsigned int Yellow(void)
{
    return GetColorValue(255, 255, 0);
}
static unsigned int Blue(void)
{
    return GetColorValue(0, 0, 255);
}
static unsigned int Green(void)
{
    return GetColorValue(0, 255, 0);
}
static unsigned int WarningBlue(void)
{
    return GetColorValue(63, 63, 255);
}

// Blending for a hit flash or a destruction; counter -1 draws normally.
// The flash hides the sprite for its first half.
static void BlendForAnimation(int anim, int destructionAlpha, int fadePerStep)
{
    if (anim == ANIM_NONE) {
        return;
    }
    // The enemy call starts at 255 and loses 8 per step, the tank call starts at 127 and loses 4.
    // After 31 steps they stand at 7 and 3, so both fade out over the same time. The mode stays
    // set, so the caller must put it back after drawing.
    if (anim >= DESTRUCTION_START) {
        SetDrawBlendMode(BLEND_ALPHA, destructionAlpha - fadePerStep * (anim - DESTRUCTION_START));
    } else if (anim < 5) {
        SetDrawBlendMode(BLEND_ALPHA, 0);
    }
}

// The row must hold an enemy, since Type indexes EnemyTable at once; DrawBattle checks this before
// calling.
void DrawEnemyStatus(int row)
{
    const EnemySlot* slot = &EnemySlots[row];
    const EnemySpec* type = &EnemyTable[slot->Type];
    // Each row's box sits 40 pixels above the one before: row 0 at y 130, row 1 at 90.
    int top = 130 - 40 * row;
    // The box trails the enemy, 10 pixels clear of its drawn width.
    int left = slot->Dir == DIR_RIGHT ? slot->X / 10 - 80 : slot->X / 10 + EnemyDrawWidth(row) + 10;

    DrawBox(left, top, left + 70, top + 20, Black(), 1);
    DrawString(left, top, type->Name, White(), 0);
    DrawBox(left, top + 11, left + 40, top + 19, Red(), 1);
    DrawBox(left + 45, top + 11, left + 70, top + 19, Blue(), 1);
    // Yellow covers the red bar from the left in proportion to HP: 30 of 120 gives 30 * 40 / 120 =
    // 10 pixels.
    if (slot->Hp != 0) {
        DrawBox(left, top + 11, left + slot->Hp * 40 / type->Hp, top + 19, Yellow(), 1);
    }
    if (slot->Reload != 0) {
        DrawBox(left + 45, top + 11, left + 45 + slot->Reload * 25 / type->Reload, top + 19,
                Green(), 1);
    }
    if (ShowHpNumbers != 0) {
        DrawFormatString(left + 5, top + 10, Black(), "HP:%3d", slot->Hp);
    }
}

static void DrawEnemies(void)
{
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        const EnemySlot* slot = &EnemySlots[k];
        // An empty slot has Type -1 and must be skipped before the table lookup below.
        if (slot->Type == -1) {
            continue;
        }
        const EnemySpec* type = &EnemyTable[slot->Type];
        BlendForAnimation(slot->Anim, 255, 8);
        int sprite = slot->Dir == DIR_RIGHT ? type->RightSprite : type->LeftSprite;
        int left = slot->X / 10;
        int bottom = GroundLinePixel(k);
        // These two rows are scaled to their drawn size. The others keep the sprite's own size and
        // need only the top left corner; either way the feet rest on the row's ground line.
        if (k == ROW_MIDDLE_GROUND || k == ROW_FAR_GROUND) {
            DrawStretchGraph(left, bottom - EnemyDrawHeight(k), left + EnemyDrawWidth(k), bottom,
                             sprite, 1);
        } else {
            DrawGraph(left, bottom - EnemyDrawHeight(k), sprite, 1);
        }
        // Without this reset a fading enemy's alpha would carry over to the next sprite.
        SetDrawBlendMode(BLEND_NONE, 255);
    }
}

static void DrawTank(void)
{
    if (PlayerVisible == 0) {
        return;
    }
    // The tank's destruction fades from half opacity.
    BlendForAnimation(PlayerAnim, 127, 4);
    DrawGraph(PlayerX / 10, TANK_TOP, TankTable[PlayerTank].Sprite, 1);
    SetDrawBlendMode(BLEND_NONE, 255);
}

static void DrawShots(void)
{
    for (int i = 0; i < SHOT_POOL_SIZE; i++) {
        if (ShotPool[i].Weapon == -1) {
            continue;
        }
        int sprite = ShotWeapon(i)->Sprite;
        int left = ShotLeft(i) / 10;
        int top = ShotTop(i) / 10;
        // Shots in the near zone are drawn at sprite size, those in other zones are scaled to the
        // size the geometry code gives.
        if (ZoneOfY(ShotPool[i].Y) == ZONE_NEAR) {
            DrawGraph(left, top, sprite, 1);
        } else {
            DrawStretchGraph(left, top, left + ShotDrawWidth(i), top + ShotDrawHeight(i), sprite,
                             1);
        }
    }
}

static void DrawReloadGauge(int left, int reload, const WeaponMount* mount)
{
    // A counter of 0 also covers the mount without a weapon (Reload 0).
    if (reload != 0) {
        // The 36-pixel gauge shows the counter as a share of the mount's full reload: 50 of 100
        // fills 18 pixels.
        DrawBox(left, 229, left + reload * 36 / mount->Reload, 239, Green(), 1);
    }
}

static void DrawStatusBar(int frame)
{
    const TankSpec* tank = &TankTable[PlayerTank];
    int blinkOn = frame % BLINK_PERIOD < BLINK_ON;

    // Drawn after the sprites, so the bar hides whatever reaches below y 216.
    DrawBox(0, 216, 320, 240, Black(), 1);
    if (blinkOn && PlayerHp <= tank->Hp / 2) {
        // strlen counts bytes, so a two-byte character adds 12 pixels, matching the default font
        // size.
        int nameWidth = 6 * (int)strlen(tank->Name);
        DrawBox(1, 216, nameWidth + 1, 228, PlayerHp == 0 ? Red() : WarningBlue(), 1);
    }
    if (blinkOn && TimeLeft <= TIME_WARNING) {
        DrawBox(295, 228, 319, 240, TimeLeft == 0 ? Red() : WarningBlue(), 1);
    }
    DrawString(1, 216, tank->Name, White(), 0);
    DrawString(97, 216, "主砲      副砲      特殊  SCORE  TIME", White(), 0);
    // Each round count starts 10 characters after the last, which is 60 pixels at 6 per character,
    // the same spacing as the gauges below.
    DrawFormatString(103, 228, White(), "%3d       %3d       %3d %6d  %4d", MainRounds, SubRounds,
                     SpecialRounds, Score, TimeLeft);

    DrawBox(1, 229, 61, 239, Red(), 1);
    DrawBox(67, 229, 103, 239, Blue(), 1);
    DrawBox(127, 229, 163, 239, Blue(), 1);
    DrawBox(187, 229, 223, 239, Blue(), 1);
    if (PlayerHp != 0) {
        DrawBox(1, 229, 1 + PlayerHp * 60 / tank->Hp, 239, Yellow(), 1);
    }
    DrawReloadGauge(67, MainReload, &tank->Main);
    DrawReloadGauge(127, SubReload, &tank->Sub);
    DrawReloadGauge(187, SpecialReload, &tank->Special);
    if (ShowHpNumbers != 0) {
        DrawFormatString(7, 229, Black(), "HP:%3d", PlayerHp);
    }
}

void DrawBattle(int frame)
{
    SetDefaultFontSize(STATUS_FONT_SIZE);
    for (int k = 0; k < ENEMY_ROW_COUNT; k++) {
        // A dying enemy has no box; a flashing one keeps it.
        if (EnemySlots[k].Type != -1 && EnemySlots[k].Hp != 0) {
            DrawEnemyStatus(k);
        }
    }
    // The status bar's widths rely on this size, and it also stays in force for text drawn after
    // the picture, such as READY in the intro.
    SetDefaultFontSize(DEFAULT_FONT_SIZE);

    DrawEnemies();
    DrawTank();
    DrawShots();
    DrawStatusBar(frame);
}

void DrawBattlePicture(int frame)
{
    DrawGraph(0, 0, BattleBackground, 0);
    DrawBattle(frame);
}
