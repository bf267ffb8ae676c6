// The launch-time settings window.
#ifndef KELMARIS_MAIN_SETTINGS_WINDOW_H
#define KELMARIS_MAIN_SETTINGS_WINDOW_H

#include "platform/platform.h"

extern int SettingsWord;

// The settings word 0..31, -2 when closed by the close box, -1 when the
// window could not be made.
int RunSettingsWindow(HINSTANCE instance);
LRESULT SettingsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
