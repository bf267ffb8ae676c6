// The virtual clock and the script of keys, characters and window events by
// frame.
#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_internal.h"
#include "platform/backend/headless/winui/scripted_window.h"
#include "platform/input/input_feed.h"
#include "platform/library/forced_failures.h"
#include "platform/library/library_state.h"

namespace headless {
namespace {

enum class ActionKind { kPress, kRelease, kChar, kClose, kInactive };

struct Action {
    ActionKind kind;
    // The scan code for kPress and kRelease, the character code for kChar, the milliseconds for
    // kInactive; unused for kClose.
    int value;
};

struct ClockState {
    uint32_t nowMs = 0;
    int64_t elapsedMs = 0;  // never set back: the local time runs on it
    int pumpCostMs = 1;
    int frameWorkMs = 0;
    // Counts key reads, not message pumps: only BeforeKeyRead moves it on.
    int frame = 0;
    int64_t sleptMs = 0;
    int pumps = 0;
    bool closed = false;
    std::map<int, std::vector<Action>> keyScript;    // applied at the key read
    std::map<int, std::vector<Action>> eventScript;  // applied at message processing
    std::function<void(int)> frameHook;
    std::set<std::string> failing;
    uint32_t seed = 1;
};

// Never destroyed: RunChild's exit handler may still read it.
ClockState& S() {
    static auto* state = new ClockState;
    return *state;
}

// Scripted work, pumps, sleeps and inactivity all pass time through here, so the tick clock, the
// local time and the audio mixer move together.
void Advance(int64_t ms) {
    if (ms <= 0) return;
    S().nowMs += static_cast<uint32_t>(ms);
    S().elapsedMs += ms;
    internal::AdvanceAudio(static_cast<uint32_t>(ms));
}

// Applies what was scripted for this frame and any earlier one.
template <typename Apply>
void TakeDue(std::map<int, std::vector<Action>>& script, Apply apply) {
    // Frames run in ascending order, and actions within one frame in the order they were scripted.
    // At frame 5, entries for 3 and then 5 are applied while one for 6 stays. Each list leaves the
    // map before its actions run, so none is applied twice.
    while (!script.empty() && script.begin()->first <= S().frame) {
        std::vector<Action> due = std::move(script.begin()->second);
        script.erase(script.begin());
        for (const Action& action : due) apply(action);
    }
}

void ApplyDueEvents() {
    TakeDue(S().eventScript, [](const Action& action) {
        switch (action.kind) {
            case ActionKind::kChar: kel::input::QueueChar(action.value); break;
            case ActionKind::kClose: S().closed = true; break;
            // The whole inactive spell passes inside this one call, as a pump that waits for the
            // window would behave.
            case ActionKind::kInactive: Advance(action.value); break;
            default: break;
        }
    });
}

void ApplyDueKeys() {
    TakeDue(S().keyScript, [](const Action& action) {
        // A key stays down until a release is applied. A press and a release due at the same read
        // leave only the later one visible.
        kel::input::SetKeyDown(action.value, action.kind == ActionKind::kPress);
    });
}

void Script(std::map<int, std::vector<Action>>& script, int frame, ActionKind kind, int value) {
    script[frame].push_back(Action{kind, value});
}

}  // namespace

namespace internal {

void ResetClockAndScript() {
    ClockState& state = S();
    state = ClockState{};
    kel::input::ReleaseAllKeys();
    kel::input::DiscardChars();
}

}  // namespace internal

// Also forgets the audio device, the frame hook and the forced failures, so a test sets these up
// after calling it.
void Reset() {
    kel::library::ResetLibraryState();
    internal::ResetClockAndScript();
    internal::ResetDisplay();
    internal::ResetAudio();
    internal::ResetLog();
    kel::winui::scripted::ForgetSettingsScript();
}

uint32_t NowMs() { return S().nowMs; }
// Moves only the tick clock, for example close to its 32-bit wrap; local time and audio do not
// notice the jump.
void SetNowMs(uint32_t ms) { S().nowMs = ms; }
// EndFrame sleeps to 18 ms and then pumps until 20 have passed, so at the default cost of 1 a
// frame without work pumps twice. At 0 the pumps themselves no longer move the clock towards that
// end.
void SetPumpCostMs(int ms) { S().pumpCostMs = std::max(ms, 0); }
void SetFrameWorkMs(int ms) { S().frameWorkMs = std::max(ms, 0); }
int FrameNumber() { return S().frame; }
int64_t TotalSleptMs() { return S().sleptMs; }
int PumpCount() { return S().pumps; }

void PressKey(int frame, int scanCode) {
    Script(S().keyScript, frame, ActionKind::kPress, scanCode);
}
void ReleaseKey(int frame, int scanCode) {
    Script(S().keyScript, frame, ActionKind::kRelease, scanCode);
}
void TypeChar(int frame, int code) { Script(S().eventScript, frame, ActionKind::kChar, code); }
void CloseWindowAt(int frame) { Script(S().eventScript, frame, ActionKind::kClose, 0); }
void InactiveAt(int frame, int durationMs) {
    Script(S().eventScript, frame, ActionKind::kInactive, durationMs);
}
void SetFrameHook(std::function<void(int frame)> hook) { S().frameHook = std::move(hook); }

void FailOperation(const std::string& name) { S().failing.insert(name); }

namespace {

bool Failing(const char* operation) { return operation && S().failing.count(operation) > 0; }

// Installed before main, so a failure asked for before any Reset counts.
[[maybe_unused]] const bool g_probeInstalled = [] {
    kel::library::SetFailureProbe(&Failing);
    return true;
}();

}  // namespace
// Takes effect at the next library start, when the seed is read; Reset puts it back to 1.
void SetRandomSeed(uint32_t seed) { S().seed = seed; }

}  // namespace headless

namespace kel::backend {

using headless::S;

// Events come before the cost, so a close due at this frame already makes this pump return -1, and
// so does every later pump until a reset.
int PumpMessages() {
    S().pumps += 1;
    headless::ApplyDueEvents();
    headless::Advance(S().pumpCostMs);
    return S().closed ? -1 : 0;
}

void ProcessPendingEvents() { headless::ApplyDueEvents(); }

// The order matters: the work time passes first, then the hook runs, then events and keys are
// applied. A hook called for frame 5 can thus script a key for frame 5 and have it seen in this
// very read. The frame number moves on last, so FrameNumber agrees with the hook's argument.
void BeforeKeyRead() {
    const int frame = S().frame;
    headless::Advance(S().frameWorkMs);
    if (S().frameHook) {
        // A copy: the hook may replace itself.
        auto hook = S().frameHook;
        hook(frame);
    }
    headless::ApplyDueEvents();
    headless::ApplyDueKeys();
    S().frame = frame + 1;
}

uint32_t NowMs() { return S().nowMs; }

void SleepMs(unsigned int ms) {
    S().sleptMs += ms;
    headless::Advance(ms);
}

LocalTime ReadLocalTime() {
    // 2000-01-01 00:00:00 plus the virtual time that has passed, so that a
    // local second changes exactly every 1000 virtual ms.
    std::tm date{};
    date.tm_year = 100;
    date.tm_mon = 0;
    date.tm_mday = 1;
    // May go far beyond 59; timegm carries the excess. After 90000 virtual ms this is 90, which
    // becomes 00:01:30.
    date.tm_sec = static_cast<int>(S().elapsedMs / 1000);
    timegm(&date);  // normalises the fields
    return LocalTime{date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                     date.tm_hour,        date.tm_min,     date.tm_sec};
}

uint32_t InitialRandomSeed() { return S().seed; }

}  // namespace kel::backend
