// The launch-time settings window.
#ifndef KELMARIS_MAIN_SETTINGS_WINDOW_H
#define KELMARIS_MAIN_SETTINGS_WINDOW_H

#include "platform/platform.h"

// The settings word: the mode button's id less one in bits 0-1 (bit 0
// enlarged, bit 1 window), the animation-rate index in bits 2-3 and the
// speed/load overlay in bit 4; or one of the two values that are no word.
enum {
    SETTINGS_FAILED = -1,  // the window could not be made
    SETTINGS_CLOSED = -2,  // closed by its close box
    SETTING_ENLARGED = 1 << 0,
    SETTING_WINDOW = 1 << 1,
    SETTING_RATE_SHIFT = 2,
    SETTING_RATE_MASK = 3,
    SETTING_OVERLAY_SHIFT = 4,
};

extern int SettingsWord;

// The settings word 0..31, SETTINGS_CLOSED or SETTINGS_FAILED.
int RunSettingsWindow(HINSTANCE instance);
LRESULT SettingsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
