// Starting the game for a test or a benchmark through the start-up WinMain
// runs, and running the whole program or one screen of it in a child
// process on the headless backend.
#ifndef KELMARIS_TESTS_SUPPORT_GAME_START_H
#define KELMARIS_TESTS_SUPPORT_GAME_START_H

#include <functional>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless.h"

namespace testsupport {

// What the settings window would have chosen; the standard window unless
// a test asks for another mode.
struct ScreenChoice {
    bool windowed = true;
    bool enlarged = false;
    int rateIndex = 0;
    int overlay = 0;
};

// The game started as WinMain starts it once the settings window has
// chosen, in the working directory, from a save file that holds the
// progress and records now in memory: a test sets those first. False
// when the start-up failed (it has shown its message).
bool StartLikeWinMain(const ScreenChoice& choice = {});

// The exit code of a child whose start-up failed.
enum { START_FAILED = 250 };

// Runs body on a started game in a child process and shuts the library
// down after it; body's result is the exit code. A screen that never
// returns is ended by a closed window at guardFrame (exit code 0).
headless::ChildResult RunOnStartedGame(const std::function<int()>& body, int guardFrame = 20000);

// Characters typed at frames: (frame, character code).
using Typed = std::vector<std::pair<int, int>>;

// One screen (body) run as RunOnStartedGame runs it, from a fresh headless
// script with the characters typed at their frames and hook called at every
// frame. The game's own state (progress, the selected stage and mode) is
// the test's to set before.
headless::ChildResult RunScreen(const std::function<int()>& body, const Typed& typed = {},
                                const std::function<void(int)>& hook = nullptr, int guardFrame = 20000);

// The settings window's answer, scripted in the child: a button 1..4 with
// the rate list's item and the check box, the close box (button 0), or a
// window that cannot be made (failure 1 or 2).
struct SettingsAnswer {
    int button = 3;
    int rateIndex = 0;
    int overlay = 0;
    int failure = 0;
};

// WinMain in a child process, after inChild (when given) has run there.
// Should WinMain return, the probe "returned, display open" or "... closed"
// tells whether it left the library running.
headless::ChildResult RunWinMain(const SettingsAnswer& answer = {}, const std::function<void()>& inChild = nullptr);

}  // namespace testsupport

#endif
