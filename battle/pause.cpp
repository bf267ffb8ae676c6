// The pause: one overlay over the last battle picture, then only frames.
#include "battle/pause.h"

#include "frame/frame.h"
#include "frame/typed_chars.h"
#include "platform/platform.h"

void RunPause(void)
{
    SetDrawBlendMode(BLEND_ALPHA, 127);
    DrawBox(0, 0, 320, 240, GetColorValue(0, 0, 0), 1);
    SetDrawBlendMode(BLEND_NONE, 255);
    DrawString(145, 114, "PAUSE", GetColorValue(255, 255, 255), 0);

    // Drops the Enter that opened the pause and whatever came before it.
    ClearCharInput();
    for (;;) {
        if (TakeChar() == CHAR_ENTER) {
            return;
        }
        EndFrame();
    }
}
