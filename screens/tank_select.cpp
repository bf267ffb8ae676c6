// The tank selection: one offered tank at a time with its statistics, its
// weapons and the player's best records with it on the chosen stage, and
// the choice of the previous tank, the next tank or the sortie. The strips
// (0, 192)-(320, 208) and (0, 224)-(320, 240) are never drawn: they keep the
// black of the briefing's closing frame.
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/menu_pulse.h"
#include "screens/screens.h"

enum {
    CHOICE_PREVIOUS = 0,
    CHOICE_NEXT = 1,
    CHOICE_SORTIE = 2,
    BAR_LEFT = 54,
    BAR_SPAN = 264,  // the greatest value reaches x 318
    BAR_HEIGHT = 12,
    WEAPON_LINE_X = 126,
    FRAMES_PER_SECOND = 50,
};

// The tanks offered for a progress; they agree with the tanks' UnlockStage.
static int OfferedTanks(int progress)
{
    if (progress <= 2) return 2;
    if (progress <= 5) return 4;
    if (progress <= 7) return 6;
    if (progress <= 11) return 8;
    if (progress == 12) return 10;
    return 13;
}

// The bars are scaled by the greatest values of all 13 tanks, offered or not.
struct StatMaxima {
    int Hp;
    int Armour;
    int Mobility;
    int Power;  // over all three mounts of every tank
};

static int Greater(int a, int b)
{
    return (a > b) ? a : b;
}

static StatMaxima FindMaxima(void)
{
    StatMaxima maxima = {0, 0, 0, 0};
    for (int t = 0; t < TANK_COUNT; t++) {
        const TankSpec* tank = &TankTable[t];
        maxima.Hp = Greater(maxima.Hp, tank->Hp);
        maxima.Armour = Greater(maxima.Armour, tank->Armour);
        maxima.Mobility = Greater(maxima.Mobility, tank->Mobility);
        maxima.Power = Greater(maxima.Power, tank->Main.Power);
        maxima.Power = Greater(maxima.Power, tank->Sub.Power);
        maxima.Power = Greater(maxima.Power, tank->Special.Power);
    }
    return maxima;
}

static void DrawBar(int y, int value, int maximum, unsigned int colour)
{
    DrawBox(BAR_LEFT, y, BAR_LEFT + value * BAR_SPAN / maximum, y + BAR_HEIGHT, colour, 1);
}

// The reload time in seconds with one truncated decimal.
static void DrawWeaponLine(int y, const WeaponMount* mount, unsigned int colour)
{
    DrawFormatString(WEAPON_LINE_X, y, colour, "弾速%2d / 装填時間%1d.%1d秒 / 弾数%3d",
                     mount->ShotSpeed, mount->Reload / FRAMES_PER_SECOND,
                     (mount->Reload % FRAMES_PER_SECOND) / 5, mount->Rounds);
}

// The bars pulse between red and white every 16 frames.
static unsigned int BarColour(int m)
{
    int q = (m < 8) ? 32 * (m + 1) - 1 : 32 * (16 - m) - 1;
    return GetColorValue(255, q, q);
}

static void DrawTankFrame(int n, int offered, int k, int c, const StatMaxima* maxima)
{
    const TankSpec* t = &TankTable[n];
    int s = SelectedStage;
    int m = c % 16;
    unsigned int white = GetColorValue(255, 255, 255);
    unsigned int grey = GetColorValue(127, 127, 127);
    int unarmed = (t->Special.Weapon == -1);
    unsigned int specialColour = unarmed ? grey : white;

    DrawBox(0, 0, 320, 16, GetColorValue(0, 0, 0), 1);
    DrawBox(0, 16, 320, 96, GetColorValue(0, 63, 0), 1);
    DrawBox(0, 96, 320, 192, GetColorValue(63, 63, 63), 1);
    DrawBox(0, 208, 320, 224, GetColorValue(0, 0, 0), 1);

    // The tank bobs up by one pixel for 8 frames in every 16.
    DrawGraph((40 - t->Width) / 2 + 104, 8 - m / 8, t->Sprite, 1);

    DrawFormatString(0, 18, GetColorValue(0, 255, 0), "戦車#%d of %d", n + 1, offered);
    DrawString(0, 34, t->Name, GetColorValue(0, 255, 255), 0);
    DrawFormatString(156, 18, white, "ステージ#%dにおける最高戦果", s + 1);
    // The record that counts in the chosen mode is white, the other grey.
    DrawFormatString(174, 34, (SelectedMode == MODE_ENDURANCE) ? grey : white, "TIME:%4d",
                     BestTime[s][n]);
    DrawString(234, 34, "/", white, 0);
    DrawFormatString(246, 34, (SelectedMode == MODE_NORMAL) ? grey : white, "SCORE:%6d",
                     BestScore[s][n]);

    DrawFormatString(0, 50, white, "H.P. %3d", t->Hp);
    DrawFormatString(0, 66, white, "装甲 %3d", t->Armour);
    DrawFormatString(0, 82, white, "機動 %3d", t->Mobility);

    DrawFormatString(0, 98, white, "主砲：%s", PlayerWeaponTable[t->Main.Weapon].Name);
    DrawWeaponLine(98, &t->Main, white);
    DrawFormatString(0, 114, white, "威力 %3d", t->Main.Power);

    DrawFormatString(0, 130, white, "副砲：%s", PlayerWeaponTable[t->Sub.Weapon].Name);
    DrawWeaponLine(130, &t->Sub, white);
    DrawFormatString(0, 146, white, "威力 %3d", t->Sub.Power);

    DrawFormatString(0, 162, specialColour, "特殊：%s",
                     unarmed ? "(非装備)" : PlayerWeaponTable[t->Special.Weapon].Name);
    DrawWeaponLine(162, &t->Special, specialColour);
    DrawFormatString(0, 178, specialColour, "威力 %3d", t->Special.Power);

    unsigned int bar = BarColour(m);
    DrawBar(50, t->Hp, maxima->Hp, bar);
    if (t->Armour != 0) {
        DrawBar(66, t->Armour, maxima->Armour, bar);
    }
    DrawBar(82, t->Mobility, maxima->Mobility, bar);
    DrawBar(114, t->Main.Power, maxima->Power, bar);
    DrawBar(146, t->Sub.Power, maxima->Power, bar);
    if (!unarmed) {
        DrawBar(178, t->Special.Power, maxima->Power, bar);
    }

    DrawBox(60 * k + 142, 208, 60 * k + 194, 224, GetColorValue(0, 0, MenuPulse(c)), 1);
    DrawString(24, 210, "戦車を選択せよ。", GetColorValue(255, 255, 0), 0);
    DrawString(144, 210, "前の戦車  次の戦車  出撃O.K.", white, 0);
}

int RunTankSelect(void)
{
    int offered = OfferedTanks(Progress);
    StatMaxima maxima = FindMaxima();
    int n = 0;
    int k = CHOICE_PREVIOUS;
    ClearCharInput();
    int c = 0;

    for (;;) {
        if (PeekChar() == CHAR_RIGHT) {
            k += 1;
            if (k > CHOICE_SORTIE) {
                k = CHOICE_PREVIOUS;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        if (PeekChar() == CHAR_LEFT) {
            k -= 1;
            if (k < CHOICE_PREVIOUS) {
                k = CHOICE_SORTIE;
            }
            PlaySoundByKey(SOUND_CURSOR);
        }
        if (PeekChar() == CHAR_ENTER) {
            if (k == CHOICE_PREVIOUS) {
                n -= 1;
                if (n < 0) {
                    n = offered - 1;
                }
                PlaySoundByKey(SOUND_ACCEPT);
            } else if (k == CHOICE_NEXT) {
                n += 1;
                if (n >= offered) {
                    n = 0;
                }
                PlaySoundByKey(SOUND_ACCEPT);
            } else {
                break;
            }
        }
        GetCharInput(1);

        DrawTankFrame(n, offered, k, c, &maxima);
        EndFrame();
        c = NextPulse(c);
    }

    // The Enter stays queued; the battle empties the queue.
    PlaySoundByKey(SOUND_CHOSEN);
    DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
    EndFrame();
    return n;
}
