// The typed characters the title, the menus and the battle act on: their
// codes, and the next one looked at or taken.
#ifndef KELMARIS_FRAME_TYPED_CHARS_H
#define KELMARIS_FRAME_TYPED_CHARS_H

enum {
    CHAR_ENTER = 13,
    CHAR_RIGHT = 0x1C,
    CHAR_LEFT = 0x1D,
    CHAR_UP = 0x1E,
    CHAR_DOWN = 0x1F,
};

// The code of the next typed character, left in the queue; 0 when none.
int PeekChar(void);

// The code of the next typed character, taken from the queue; 0 when none.
int TakeChar(void);

#endif
