// The launch-time settings window: four screen-mode buttons, the animation
// rate list and the speed/load check box. Pressing a mode button composes
// the settings word; the close box leaves it at -2.
#include <stddef.h>

#include "main/settings_window.h"
#include "platform/platform.h"

enum {
    SETTINGS_END_MESSAGE = WM_APP,  // posted when the result is known
    CLIENT_WIDTH = 400,
    CLIENT_HEIGHT = 224,
    FONT_HEIGHT = 16,
    MODE_BUTTON_FIRST = 1,
    MODE_BUTTON_LAST = 4,
    CONTROL_COUNT = 7,
    RATE_LIST_CONTROL = 5,
    OVERLAY_CHECK_BOX_CONTROL = 6,
    RATE_ITEM_COUNT = 4,
};

static const DWORD SETTINGS_WINDOW_STYLE =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // 0xCA0000

static const char* const SettingsClassName = "WND_BALMERK_SETTING";
static const char* const SettingsCaption = "Kelmaris";
static const char* const SettingsIconName = "ICO_BALMERK";
static const char* const SettingsFontFace = "ＭＳ ゴシック";

static const char* const ClassRegistrationFailed =
    "設定画面用のウィンドウクラスの登録に失敗しました。\nメモリ不足の可能性があります。";
static const char* const WindowCreationFailed =
    "設定画面用のウィンドウの生成に失敗しました。\nメモリ不足の可能性があります。";

struct SettingsControl {
    const char* ClassName;
    const char* Text;
    DWORD Style;
    int X;
    int Y;
    int Width;
    int Height;
    int Id;
};

// In creation order; mode button n lies at y = 32n.
static const SettingsControl SettingsControls[CONTROL_COUNT] = {
    {"STATIC", "どの画面モードでプレイしますか？", WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 8, 400, 24,
     0},
    {"BUTTON", "標準フルスクリーンモード(推奨)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 32, 400,
     32, 1},
    {"BUTTON", "拡大フルスクリーンモード", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 64, 400, 32,
     2},
    {"BUTTON", "標準ウィンドウモード(準推奨)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 96, 400,
     32, 3},
    {"BUTTON", "拡大ウィンドウモード", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 128, 400, 32, 4},
    // The height includes the dropped-down part of the list.
    {"COMBOBOX", NULL, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 160, 400, 128, 0},
    {"BUTTON", "実行速度・負荷を画面内にも表示", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 192,
     400, 32, 0},
};

// By animation-rate index, bits 2-3 of the settings word.
static const char* const RateItems[RATE_ITEM_COUNT] = {
    "アニメーション精度：50FPS (推奨)",
    "アニメーション精度：25FPS (準推奨)",
    "アニメーション精度：10FPS",
    "アニメーション精度： 5FPS",
};

int SettingsWord = SETTINGS_CLOSED;
HWND RateList = NULL;
HWND OverlayCheckBox = NULL;

static void WarnSettingsFailure(const char* message)
{
    MessageBoxA(NULL, message, SettingsCaption, MB_OK | MB_ICONWARNING);
}

LRESULT SettingsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // The loop destroys the window; the word stays -2.
        PostMessageA(window, SETTINGS_END_MESSAGE, 0, 0);
        return 0;
    }
    if (message == WM_COMMAND) {
        int id = LOWORD(wParam);
        if (id >= MODE_BUTTON_FIRST && id <= MODE_BUTTON_LAST) {
            int rate = (int)SendMessageA(RateList, CB_GETCURSEL, 0, 0);
            int overlay = (int)SendMessageA(OverlayCheckBox, BM_GETCHECK, 0, 0);
            SettingsWord =
                (id - 1) | (rate << SETTING_RATE_SHIFT) | (overlay << SETTING_OVERLAY_SHIFT);
            PostMessageA(window, SETTINGS_END_MESSAGE, 0, 0);
            return 0;
        }
    }
    // The list's and the check box's own commands (control id 0) end up
    // here too: they only change their control.
    return DefWindowProcA(window, message, wParam, lParam);
}

int RunSettingsWindow(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    windowClass.style = 0;
    windowClass.lpfnWndProc = SettingsWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, SettingsIconName);
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    windowClass.lpszMenuName = NULL;
    windowClass.lpszClassName = SettingsClassName;
    if (RegisterClassA(&windowClass) == 0) {
        WarnSettingsFailure(ClassRegistrationFailed);
        return SETTINGS_FAILED;
    }

    RECT frame;
    SetRect(&frame, 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT);
    AdjustWindowRect(&frame, SETTINGS_WINDOW_STYLE, 0);
    HWND window = CreateWindowExA(0, SettingsClassName, SettingsCaption, SETTINGS_WINDOW_STYLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, NULL, NULL, instance, NULL);
    if (window == NULL) {
        WarnSettingsFailure(WindowCreationFailed);
        return SETTINGS_FAILED;
    }

    HFONT font =
        CreateFontA(FONT_HEIGHT, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, SettingsFontFace);

    // A control that cannot be made is not reported; the window goes on
    // without it.
    for (int i = 0; i < CONTROL_COUNT; i++) {
        const SettingsControl* c = &SettingsControls[i];
        HWND control = CreateWindowExA(0, c->ClassName, c->Text, c->Style, c->X, c->Y, c->Width,
                                       c->Height, window, (HMENU)(uintptr_t)c->Id, instance, NULL);
        SendMessageA(control, WM_SETFONT, (WPARAM)font, 0);
        if (i == RATE_LIST_CONTROL) RateList = control;
        if (i == OVERLAY_CHECK_BOX_CONTROL) OverlayCheckBox = control;
    }

    for (int i = 0; i < RATE_ITEM_COUNT; i++) {
        SendMessageA(RateList, CB_ADDSTRING, 0, (LPARAM)RateItems[i]);
    }
    SendMessageA(RateList, CB_SETCURSEL, 0, 0);
    SendMessageA(OverlayCheckBox, BM_SETCHECK, BST_UNCHECKED, 0);

    ShowWindow(window, SW_SHOW);

    // No translation into characters and no dialog-style keyboard moves.
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0)) {
        if (message.message == SETTINGS_END_MESSAGE) {
            DestroyWindow(window);
            break;
        }
        DispatchMessageA(&message);
    }
    return SettingsWord;
}
