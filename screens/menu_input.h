// The typed characters the menus act on, and a look at the next one.
#ifndef KELMARIS_SCREENS_MENU_INPUT_H
#define KELMARIS_SCREENS_MENU_INPUT_H

enum {
    CHAR_ENTER = 13,
    CHAR_RIGHT = 0x1C,
    CHAR_LEFT = 0x1D,
    CHAR_UP = 0x1E,
    CHAR_DOWN = 0x1F,
};

// The code of the next typed character, left in the queue; 0 when none.
int PeekChar(void);

#endif
