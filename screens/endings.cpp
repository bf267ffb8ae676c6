// The three endings: short sequences of pictures, music, fades and story
// text typed one character at a time. They read no input; only Esc, through
// the frame end step, stops them.
#include "data/game_data.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "screens/screens.h"
#include "screens/story_texts.h"
#include "screens/text_lines.h"

enum {
    BOSS_TYPE = 23,  // 拷問冥帝
    HOLD_FRAMES = 150,
    DARKEN_FRAMES = 64,
    FLASH_FRAMES = 256,
    THE_END_FRAMES = 64,
};

// One step of a typed epilogue: a line of the ending's list typed with its
// delay and followed by its wait, or (line -1) a blank line.
struct TypedStep {
    int Line;
    int Delay;
    int Wait;
};

static const TypedStep WarEpilogueSteps[] = {
    {0, 5, 50}, {1, 5, 0},   {2, 5, 100}, {3, 5, 0},  {4, 5, 100},  {5, 5, 0},
    {6, 5, 0},  {7, 5, 150}, {8, 5, 50},  {-1, 0, 0}, {9, 10, 150},
};

static const TypedStep FinalEpilogueSteps[] = {
    {0, 5, 50}, {1, 5, 50}, {2, 5, 0}, {3, 5, 100}, {4, 5, 50}, {5, 5, 0},     {6, 5, 100},
    {-1, 0, 0}, {7, 5, 50}, {8, 5, 0}, {9, 5, 100}, {-1, 0, 0}, {10, 10, 150},
};

static void TypeSteps(const TypedStep* steps, int count, const char* const* lines)
{
    SetTextLine(1);
    for (int i = 0; i < count; i++) {
        if (steps[i].Line < 0) {
            PrintLine("");
            continue;
        }
        TypeLine(lines[steps[i].Line], steps[i].Delay);
        WaitFrames(steps[i].Wait);
    }
}

static void FillScreen(unsigned int colour)
{
    DrawBox(0, 0, 320, 240, colour, 1);
}

// The picture held at full brightness, then darkened to 129 over 64 frames
// for the text to be typed over it.
static void ShowAndDarken(int picture)
{
    DrawGraph(0, 0, picture, 0);
    WaitFrames(HOLD_FRAMES);
    for (int i = 0; i < DARKEN_FRAMES; i++) {
        int b = 255 - 2 * i;
        SetDrawBrightness(b, b, b);
        DrawGraph(0, 0, picture, 0);
        SetDrawBrightness(255, 255, 255);
        EndFrame();
    }
}

static void ShowWarEpilogue(void)
{
    int picture = LoadGraphFile(".\\dat\\GRend1.dat");
    PlayMusicByKey(MUSIC_MAP, PLAY_LOOP);
    ShowAndDarken(picture);
    TypeSteps(WarEpilogueSteps, (int)(sizeof WarEpilogueSteps / sizeof WarEpilogueSteps[0]),
              WarEpilogueLines);
}

static void ShowInterludeEnding(void)
{
    PlayMusicByKey(MUSIC_END_OF_WAR, PLAY_LOOP);
    WaitFrames(100);
    StopMusicPlayback();
    WaitFrames(25);
    PlayMusicByKey(MUSIC_TORTURE, PLAY_LOOP);

    int boss = EnemyTable[BOSS_TYPE].RightSprite;
    for (int i = 0; i < FLASH_FRAMES; i++) {
        int m = i % 128;
        if (m == 64 || m == 65) {
            if (m == 64) {
                PlaySoundByKey(SOUND_FLASH);
            }
            FillScreen(GetColorValue(255, 255, 255));
        } else {
            FillScreen(GetColorValue(0, 0, 0));
        }
        SetDrawBrightness(i, i, i);
        DrawStretchGraph(0, 0, 80, 80, boss, 1);
        DrawStretchGraph(240, 0, 320, 80, boss, 1);
        DrawStretchGraph(0, 160, 80, 240, boss, 1);
        DrawStretchGraph(240, 160, 320, 240, boss, 1);
        DrawStretchGraph(80, 40, 240, 200, boss, 1);
        SetDrawBrightness(255, 255, 255);
        EndFrame();
    }

    SetTextLine(12);
    TypeLine(InterludeEndingLines[0], 10);
    WaitFrames(50);
    TypeLine(InterludeEndingLines[1], 10);
    WaitFrames(150);
}

static void ShowFinalEpilogue(void)
{
    int picture = LoadGraphFile(".\\dat\\GRend2.dat");
    PlayMusicByKey(MUSIC_END_OF_WAR, PLAY_LOOP);
    ShowAndDarken(picture);
    TypeSteps(FinalEpilogueSteps, (int)(sizeof FinalEpilogueSteps / sizeof FinalEpilogueSteps[0]),
              FinalEpilogueLines);

    // The picture brightens to 253 over the typed text while "THE END"
    // fades in to alpha 252.
    for (int i = 0; i < THE_END_FRAMES; i++) {
        int b = 2 * i + 127;
        SetDrawBrightness(b, b, b);
        DrawGraph(0, 0, picture, 0);
        SetDrawBrightness(255, 255, 255);
        SetDrawBlendMode(BLEND_ALPHA, 4 * i);
        DrawString(139, 114, "THE END", GetColorValue(255, 255, 255), 0);
        SetDrawBlendMode(BLEND_NONE, 255);
        EndFrame();
    }
    WaitFrames(HOLD_FRAMES);
}

void PlayEnding(int index)
{
    switch (index) {
    case 0: ShowWarEpilogue(); break;
    case 1: ShowInterludeEnding(); break;
    case 2: ShowFinalEpilogue(); break;
    default: break;
    }
    FillScreen(GetColorValue(0, 0, 0));
    EndFrame();
}
