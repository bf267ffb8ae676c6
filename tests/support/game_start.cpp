/*
 * Starts the game in a child process, either through StartLikeWinMain for one screen or through
 * WinMain itself. Frame scripts are set up in the parent before the child runs, while the settings
 * window's answer is given inside it.
 */
#include "tests/support/game_start.h"

#include <string>

#include "main/settings_window.h"
#include "main/start_up.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "tests/support/game_log.h"

namespace testsupport {

bool StartLikeWinMain(const ScreenChoice& choice)
{
    if (WriteSaveData() != 0) return false;
    return StartGame(choice.windowed ? 1 : 0, choice.enlarged ? 1 : 0, choice.rateIndex, choice.overlay) == 0;
}

headless::ChildResult RunOnStartedGame(const std::function<int()>& body, int guardFrame)
{
    // Set here and not in RunScreen, whose Reset has to come before it to leave the guard in
    // place.
    headless::CloseWindowAt(guardFrame);
    return headless::RunChild([&] {
        // The cast gives both returns the type int, which the lambda's deduced return type
        // requires.
        if (!StartLikeWinMain()) return static_cast<int>(START_FAILED);
        int result = body();
        EndLibrary();
        return result;
    });
}

headless::ChildResult RunScreen(const std::function<int()>& body, const Typed& typed,
                                const std::function<void(int)>& hook, int guardFrame)
{
    headless::Reset();
    for (auto [frame, code] : typed) headless::TypeChar(frame, code);
    if (hook) headless::SetFrameHook(hook);
    headless::ChildResult result = RunOnStartedGame(body, guardFrame);
    // The hook was installed in this process too, so it is taken out before the next run.
    headless::SetFrameHook(nullptr);
    return result;
}

headless::ChildResult RunWinMain(const SettingsAnswer& answer, const std::function<void()>& inChild)
{
    return headless::RunChild([&] {
        // The scripted window keeps its script for its one showing, past a
        // Reset, so it is given here in the child.
        headless::ScriptSettingsFailure(answer.failure);
        if (answer.button == 0) {
            headless::ScriptSettingsClose();
        } else {
            headless::ScriptSettingsChoice(answer.button, answer.rateIndex, answer.overlay);
        }
        if (inChild) inChild();
        int result = WinMain(nullptr, nullptr, nullptr, 0);
        Probe(std::string("returned, display ") + (headless::Display().open ? "open" : "closed"));
        return result;
    });
}

}  // namespace testsupport
