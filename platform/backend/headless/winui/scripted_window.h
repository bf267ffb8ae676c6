// What the scripted settings window looked like when the game showed it,
// for tests that check the layout the player would see.
#ifndef KELMARIS_PLATFORM_BACKEND_HEADLESS_WINUI_SCRIPTED_WINDOW_H
#define KELMARIS_PLATFORM_BACKEND_HEADLESS_WINUI_SCRIPTED_WINDOW_H

#include <string>
#include <vector>

namespace kel::winui::scripted {

struct ShownControl {
    std::string className;
    std::string text;  // UTF-8
    unsigned long style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int id = 0;
    bool visible = false;
    int fontHeight = 0;              // 0 without a font
    std::string fontFace;            // UTF-8
    std::vector<std::string> items;  // UTF-8
    int selection = -1;
    bool checked = false;
};

struct ShownWindow {
    bool shown = false;                  // false until a window has been shown
    ShownControl window;                 // client size in width and height
    std::vector<ShownControl> controls;  // in creation order
};

// The last window shown, as it stood when ShowWindow was called.
const ShownWindow& LastShownWindow();
void ForgetShownWindow();

// Drops a scripted choice or failure that no window used, and the last shown
// window, so one test's script never reaches the next (headless::Reset).
void ForgetSettingsScript();

}  // namespace kel::winui::scripted

#endif
