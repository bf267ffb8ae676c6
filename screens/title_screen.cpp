// The title: two credit cards over the title picture, the logo turning and
// growing into place, the credit lines, and the wait for Enter with the logo
// pulsing. It starts the music the first map screen goes on playing.
#include "data/assets.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"
#include "screens/menu_pulse.h"
#include "screens/screens.h"

enum {
    CARD_FRAMES = 180,
    CARD_FADE_IN_END = 16,      // frames 0..15 fade in; frame 16 is drawn opaque
    CARD_FADE_OUT_START = 164,  // frames 164..179 fade out
    LOGO_INTRO_FRAMES = 32,
};

struct TitleCard {
    int FadesIn;  // the picture brightens under the first card only
    int LineX1, LineX2, LineY;
    int UpperX, UpperY;
    const char* Upper;
    int LowerX, LowerY;
    const char* Lower;
};

static const TitleCard TitleCards[2] = {
    {1, 130, 320, 120, 130, 100, "R.K.VANDOR", 130, 128, "presents & produce"},
    {0, 0, 196, 120, 124, 100, "KORVIN TAMSE", 112, 128, "graphic design"},
};

static const char* const CopyrightNotice = "(C) The Kelmaris Team. All rights reserved.";

static int PictureBrightness(const TitleCard* card, int n)
{
    if (card->FadesIn && n < CARD_FADE_IN_END) {
        return 8 * n + 7;
    }
    return 127;
}

static void RunTitleCard(int picture, const TitleCard* card)
{
    for (int n = 0; n < CARD_FRAMES; n++) {
        if (n >= CARD_FADE_IN_END && n < CARD_FADE_OUT_START) {
            if (TakeChar() == CHAR_ENTER) {
                n = CARD_FADE_OUT_START;
            }
        }
        // Between the fades nothing is drawn: the picture and the opaque
        // card of frame 16 stay on screen.
        int drawn = (n <= CARD_FADE_IN_END || n >= CARD_FADE_OUT_START);
        if (drawn) {
            int b = PictureBrightness(card, n);
            SetDrawBrightness(b, b, b);
            DrawGraph(0, 0, picture, 0);
        }
        SetDrawBrightness(255, 255, 255);
        if (n < CARD_FADE_IN_END) {
            SetDrawBlendMode(BLEND_ALPHA, 16 * (n + 1) - 1);
        } else if (n >= CARD_FADE_OUT_START) {
            SetDrawBlendMode(BLEND_ALPHA, 16 * (CARD_FRAMES - n) - 1);
        }
        if (drawn) {
            DrawLine(card->LineX1, card->LineY, card->LineX2, card->LineY,
                     GetColorValue(255, 0, 0));
            DrawString(card->UpperX, card->UpperY, card->Upper, GetColorValue(255, 255, 255), 0);
            DrawString(card->LowerX, card->LowerY, card->Lower, GetColorValue(63, 63, 255), 0);
        }
        EndFrame();
    }
}

// The logo grows from nothing while it turns nearly once clockwise about
// (160, 60), over the picture brightening to full. The turn is 6.28318, 2 pi
// to five places, and each angle is that times i over 32 in this order, so
// that every frame of the turn is the same on every machine.
static void RunLogoIntro(int picture)
{
    for (int i = 0; i < LOGO_INTRO_FRAMES; i++) {
        int b = 4 * i + 131;
        SetDrawBrightness(b, b, b);
        DrawGraph(0, 0, picture, 0);
        SetDrawBrightness(255, 255, 255);
        DrawRotatedGraph(160, 60, i / 32.0, (i * 6.28318) / 32.0, LogoSprite, 1, 0);
        EndFrame();
    }
}

static void DrawCreditLines(int picture)
{
    unsigned int white = GetColorValue(255, 255, 255);
    SetDrawBrightness(255, 255, 255);
    DrawGraph(0, 0, picture, 0);
    DrawString(30, 192, CopyrightNotice, white, 0);
    DrawString(30, 204, "R.K.VANDOR", white, 0);
    DrawString(30, 216, "KORVIN TAMSE", white, 0);
}

void RunTitle(void)
{
    int picture = LoadGraphFile(".\\dat\\GRtitle.dat");
    PlayMusicByKey(MUSIC_MAP, PLAY_LOOP);

    ClearCharInput();
    RunTitleCard(picture, &TitleCards[0]);
    ClearCharInput();
    RunTitleCard(picture, &TitleCards[1]);
    RunLogoIntro(picture);
    DrawCreditLines(picture);

    // The picture is not drawn again: the logo's opaque pixels are drawn
    // anew each frame, tinted red by the pulse.
    ClearCharInput();
    int c = 0;
    for (;;) {
        if (TakeChar() == CHAR_ENTER) {
            DeleteGraph(picture, 0);
            return;
        }
        int p = MenuPulse(c);
        SetDrawBrightness(255, p, p);
        DrawGraph(0, 30, LogoSprite, 1);
        EndFrame();
        c = NextPulse(c);
    }
}
