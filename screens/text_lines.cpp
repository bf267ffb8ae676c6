// Printing Shift-JIS text on a grid of 16-pixel text lines. The printers
// never clear anything: earlier lines and earlier characters of a typed
// line stay in the picture, which the game never clears.
#include "screens/text_lines.h"

#include "frame/frame.h"
#include "platform/platform.h"

int TextLine = 0;

enum {
    LINE_PITCH = 16,
    LINE_TOP = 2,
    BYTE_WIDTH = 6,  // a half-width character of the 12-pixel default font
};

static int LineTop(void)
{
    return LINE_PITCH * TextLine + LINE_TOP;
}

static int IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

void SetTextLine(int line)
{
    TextLine = line;
}

void PrintLine(const char* text)
{
    DrawString(0, LineTop(), text, GetColorValue(255, 255, 255), 0);
    TextLine += 1;
}

void TypeLine(const char* text, int delay)
{
    char character[3] = {0, 0, 0};
    int i = 0;
    while (text[i] != 0) {
        character[0] = text[i];
        // A lead byte right before the end is drawn on its own.
        character[1] = IsLeadByte((unsigned char)text[i]) ? text[i + 1] : 0;
        DrawString(BYTE_WIDTH * i, LineTop(), character, GetColorValue(255, 255, 255), 0);
        i += (character[1] != 0) ? 2 : 1;
        WaitFrames(delay);
    }
    TextLine += 1;
}
