// The settings window over the scripted layer: a player who sets the rate
// list and the check box and presses a mode button, or closes the window.
// Each launch runs in a child process of its own, as the game runs the
// window once per process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/settings_window.h"
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/winui/scripted_window.h"

namespace {

using kel::winui::scripted::LastShownWindow;
using kel::winui::scripted::ShownControl;

struct Launch {
    int word;
    std::vector<headless::Event> messageBoxes;
};

// The script is given inside the child, so nothing of it stays behind.
template <typename Script>
Launch LaunchSettingsWindow(Script script) {
    headless::Reset();
    const headless::ChildResult child = headless::RunChild([&] {
        script();
        return RunSettingsWindow(nullptr);
    });
    Launch launch{child.exitCode, {}};
    for (const headless::Event& event : child.log) {
        if (event.kind == "messagebox") launch.messageBoxes.push_back(event);
    }
    return launch;
}

TEST(SettingsWindow, ModeButtonComposesTheWordFromTheListAndTheBox) {
    struct Case {
        int button, rateIndex, checked, word;
    };
    const Case cases[] = {
        {4, 1, 1, 3 + 4 + 16}, {1, 0, 0, 0},          {2, 0, 0, 1},  {3, 0, 0, 2},
        {1, 3, 0, 12},         {2, 2, 1, 1 + 8 + 16}, {4, 3, 1, 31},
    };
    for (const Case& c : cases) {
        const Launch launch =
            LaunchSettingsWindow([&] { headless::ScriptSettingsChoice(c.button, c.rateIndex, c.checked); });
        EXPECT_EQ(launch.word, c.word) << "button " << c.button << ", item " << c.rateIndex << ", box " << c.checked;
        EXPECT_TRUE(launch.messageBoxes.empty());
    }
}

TEST(SettingsWindow, CloseBoxGivesMinusTwoEvenAfterTheControlsChanged) {
    // Button 0 names no mode button: the player only sets the controls.
    const Launch changedThenClosed = LaunchSettingsWindow([] {
        headless::ScriptSettingsChoice(0, 2, 1);
        headless::ScriptSettingsClose();
    });
    EXPECT_EQ(changedThenClosed.word, -2);

    const Launch closed = LaunchSettingsWindow([] { headless::ScriptSettingsClose(); });
    EXPECT_EQ(closed.word, -2);

    // With nothing scripted the scripted player presses the close box.
    const Launch unscripted = LaunchSettingsWindow([] {});
    EXPECT_EQ(unscripted.word, -2);
    EXPECT_TRUE(unscripted.messageBoxes.empty());
}

TEST(SettingsWindow, ChangingTheListOrTheBoxLeavesTheWindowOpen) {
    const Launch launch = LaunchSettingsWindow([] {
        headless::ScriptSettingsChoice(0, 3, 1);
        headless::ScriptSettingsChoice(0, 1, 0);
        headless::ScriptSettingsChoice(0, 2, 1);
        headless::ScriptSettingsChoice(3, 2, 1);
    });
    EXPECT_EQ(launch.word, 2 + 8 + 16);
}

TEST(SettingsWindow, FailuresShowTheirMessageAndGiveMinusOne) {
    struct Case {
        int failure;
        const char* message;
    };
    const Case cases[] = {
        {1, "Kelmaris|設定画面用のウィンドウクラスの登録に失敗しました。\nメモリ不足の可能性があります。"},
        {2, "Kelmaris|設定画面用のウィンドウの生成に失敗しました。\nメモリ不足の可能性があります。"},
    };
    for (const Case& c : cases) {
        const Launch launch = LaunchSettingsWindow([&] {
            headless::ScriptSettingsFailure(c.failure);
            headless::ScriptSettingsChoice(4, 1, 1);  // never reached
        });
        EXPECT_EQ(launch.word, -1) << "failure " << c.failure;
        ASSERT_EQ(launch.messageBoxes.size(), 1u) << "failure " << c.failure;
        EXPECT_EQ(launch.messageBoxes[0].detail, c.message);
    }
}

// The window as the player first sees it, at every showing: the layout of
// the controls, item 0 chosen and the box not ticked, whatever the last
// showing ended with.
TEST(SettingsWindow, OpensWithItsLayoutAndTheDefaultsEveryTime) {
    headless::Reset();
    kel::winui::scripted::ForgetShownWindow();
    const int runs[][3] = {{4, 3, 1}, {2, 1, 1}};
    for (const auto& run : runs) {
        SettingsWord = -2;  // as at a new launch
        headless::ScriptSettingsChoice(run[0], run[1], run[2]);
        EXPECT_EQ(RunSettingsWindow(nullptr), (run[0] - 1) | (run[1] << 2) | (run[2] << 4));

        const auto& shown = LastShownWindow();
        ASSERT_TRUE(shown.shown);
        EXPECT_EQ(shown.window.text, "Kelmaris");
        EXPECT_EQ(shown.window.className, "WND_BALMERK_SETTING");
        EXPECT_EQ(shown.window.style, 0xCA0000UL);
        EXPECT_EQ(shown.window.width, 400);
        EXPECT_EQ(shown.window.height, 224);

        struct Expected {
            const char* className;
            const char* text;
            unsigned long style;
            int x, y, width, height, id;
        };
        const Expected expected[] = {
            {"STATIC", "どの画面モードでプレイしますか？", 0x50000001, 0, 8, 400, 24, 0},
            {"BUTTON", "標準フルスクリーンモード(推奨)", 0x50000000, 0, 32, 400, 32, 1},
            {"BUTTON", "拡大フルスクリーンモード", 0x50000000, 0, 64, 400, 32, 2},
            {"BUTTON", "標準ウィンドウモード(準推奨)", 0x50000000, 0, 96, 400, 32, 3},
            {"BUTTON", "拡大ウィンドウモード", 0x50000000, 0, 128, 400, 32, 4},
            {"COMBOBOX", "", 0x50000003, 0, 160, 400, 128, 0},
            {"BUTTON", "実行速度・負荷を画面内にも表示", 0x50000003, 0, 192, 400, 32, 0},
        };
        ASSERT_EQ(shown.controls.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            const ShownControl& c = shown.controls[i];
            const Expected& e = expected[i];
            EXPECT_EQ(c.className, e.className) << "control " << i;
            EXPECT_EQ(c.text, e.text) << "control " << i;
            EXPECT_EQ(c.style, e.style) << "control " << i;
            EXPECT_EQ(c.x, e.x) << "control " << i;
            EXPECT_EQ(c.y, e.y) << "control " << i;
            EXPECT_EQ(c.width, e.width) << "control " << i;
            EXPECT_EQ(c.height, e.height) << "control " << i;
            EXPECT_EQ(c.id, e.id) << "control " << i;
            EXPECT_TRUE(c.visible) << "control " << i;
            EXPECT_EQ(c.fontHeight, 16) << "control " << i;
            EXPECT_EQ(c.fontFace, "ＭＳ ゴシック") << "control " << i;
        }
        const ShownControl& list = shown.controls[5];
        EXPECT_EQ(list.items,
                  (std::vector<std::string>{"アニメーション精度：50FPS (推奨)", "アニメーション精度：25FPS (準推奨)",
                                            "アニメーション精度：10FPS", "アニメーション精度： 5FPS"}));
        EXPECT_EQ(list.selection, 0);
        EXPECT_FALSE(shown.controls[6].checked);
    }
}

}  // namespace
