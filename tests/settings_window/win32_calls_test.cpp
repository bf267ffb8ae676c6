// The Win32-shaped calls themselves, with the meaning the settings window
// relies on, over the scripted backend.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/winui/scripted_window.h"
#include "platform/platform.h"

namespace {

// The list is a function-local static, so it outlives each test; SetUp has to empty it, or the
// size checks would count messages left by an earlier test.
std::vector<MSG>& Received() {
    static std::vector<MSG> received;
    return received;
}

// Answers 7 to every message and passes nothing on to a default procedure, so a 7 coming back from
// a send or a dispatch shows that the call went through here.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Received().push_back(MSG{window, message, wParam, lParam, 0, POINT{0, 0}});
    return 7;
}

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Takes the size of the client area and creates the window with the larger outer size.
// AdjustWindowRect can move the left and top edges below zero, so the width is right minus left,
// not right alone. It must get the same style as the creation call, or the borders would not
// match.
HWND MakeWindow(int clientWidth, int clientHeight) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = "TEST_WINDOW";
    EXPECT_NE(RegisterClassA(&windowClass), 0);
    RECT frame;
    SetRect(&frame, 0, 0, clientWidth, clientHeight);
    AdjustWindowRect(&frame, kStyle, 0);
    return CreateWindowExA(0, "TEST_WINDOW", "test", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
}

class Win32Calls : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        kel::winui::scripted::ForgetShownWindow();
        Received().clear();
    }
};

TEST_F(Win32Calls, AdjustedOuterSizeMakesTheAskedClientArea) {
    HWND window = MakeWindow(400, 224);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    const auto& shown = kel::winui::scripted::LastShownWindow();
    // These are the client sizes asked for, not the outer ones passed at creation.
    EXPECT_EQ(shown.window.width, 400);
    EXPECT_EQ(shown.window.height, 224);
    DestroyWindow(window);
}

TEST_F(Win32Calls, ListAndCheckBoxKeepWhatTheyAreSent) {
    HWND window = MakeWindow(100, 100);
    HWND list = CreateWindowExA(0, "COMBOBOX", nullptr, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 100, 50, window,
                                nullptr, nullptr, nullptr);
    HWND box = CreateWindowExA(0, "BUTTON", "box", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 50, 100, 20, window,
                               nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control's id, here 5.
    HWND button = CreateWindowExA(0, "BUTTON", "go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 70, 100, 20, window,
                                  (HMENU)(uintptr_t)5, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), -1);  // nothing chosen yet
    // Adding a string returns the index of the new item, so the first gives 0 and the second 1.
    EXPECT_EQ(SendMessageA(list, CB_ADDSTRING, 0, (LPARAM) "a"), 0);
    EXPECT_EQ(SendMessageA(list, CB_ADDSTRING, 0, (LPARAM) "b"), 1);
    EXPECT_EQ(SendMessageA(list, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 1);
    // With two items the valid indexes are 0 and 1; asking for 2 also drops the earlier choice of
    // 1.
    EXPECT_EQ(SendMessageA(list, CB_SETCURSEL, 2, 0), -1);  // no such item: nothing chosen
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), -1);

    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);  // a push button has no check

    // Sending to the window itself goes to its procedure.
    EXPECT_EQ(SendMessageA(window, WM_APP + 3, 1, 2), 7);
    // Exactly one: creating the window and its controls, and the sends to those controls, left
    // nothing in the record.
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].message, WM_APP + 3u);

    DestroyWindow(window);
    // A destroyed list answers 0, unlike a live one with no choice, which answers -1.
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);  // gone with its window
}

TEST_F(Win32Calls, PostedMessagesComeOutInOrderAndReachTheProcedure) {
    HWND window = MakeWindow(100, 100);
    ShowWindow(window, SW_SHOW);
    ASSERT_TRUE(PostMessageA(window, WM_APP + 1, 10, 20));
    ASSERT_TRUE(PostMessageA(window, WM_APP + 2, 30, 40));
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_APP + 1u);
    // Dispatching hands back the procedure's own result.
    EXPECT_EQ(DispatchMessageA(&msg), 7);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_APP + 2u);
    DispatchMessageA(&msg);
    ASSERT_EQ(Received().size(), 2u);
    EXPECT_EQ(Received()[0].wParam, 10u);
    EXPECT_EQ(Received()[1].lParam, 40);

    PostMessageA(nullptr, 0x0012, 0, 0);  // WM_QUIT
    // GetMessageA returns zero for the quit message, which is what ends a message loop.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));

    DestroyWindow(window);
    // The handle is stale by now, so posting to it must report failure.
    EXPECT_FALSE(PostMessageA(window, WM_APP, 0, 0));
}

TEST_F(Win32Calls, WaitingWithNoWindowShownEndsTheLoopInsteadOfHanging) {
    HWND hidden = MakeWindow(100, 100);  // made but never shown
    ASSERT_NE(hidden, nullptr);
    MSG msg;
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    DestroyWindow(hidden);
    // Destroying the window leaves the wait ending in the same way.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
}

}  // namespace
