// Control of the headless backend, for tests and benchmarks: a virtual clock,
// a script of keys, typed characters and window events by frame, captured
// pictures and a log of what the game asked for.
//
// A "frame" here is one call of GetKeyStateTable, which the game makes
// exactly once per frame. Frame n is the time between the n-th key read
// (0-based: before the first key read the script is at frame 0) and the next.
// Events scripted for frame n take effect during that frame's message
// processing (PumpWindowMessages or ClearCharInput), or at the latest at the
// key read that ends frame n.
#ifndef KELMARIS_PLATFORM_BACKEND_HEADLESS_HEADLESS_H
#define KELMARIS_PLATFORM_BACKEND_HEADLESS_HEADLESS_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// Forgets everything: clock at 0, empty script, log and captures, no window
// closed, default costs. Call at the start of every test. Does not undo
// game state (the game's own globals).
void Reset();

// ---- clock -----------------------------------------------------------------
uint32_t NowMs();
void SetNowMs(uint32_t ms);   // e.g. just below the 32-bit wrap
void SetPumpCostMs(int ms);   // virtual ms each pump costs (default 1)
void SetFrameWorkMs(int ms);  // virtual ms added at each key read (default 0)
int FrameNumber();            // key reads so far
int64_t TotalSleptMs();       // sum of every Sleep
int PumpCount();              // PumpWindowMessages calls so far

// ---- script ----------------------------------------------------------------
void PressKey(int frame, int scanCode);  // down from that frame on
void ReleaseKey(int frame, int scanCode);
void TypeChar(int frame, int code);          // queued in that frame (13 Enter, 0x1C..0x1F cursors)
void CloseWindowAt(int frame);               // the next pump from that frame returns -1
void InactiveAt(int frame, int durationMs);  // the pump of that frame stalls that long
// Called at every key read, after the script of that frame; lets a test or a
// bot look at the game's state and script the next frame. nullptr clears it.
void SetFrameHook(std::function<void(int frame)> hook);

// Settings window (the Win32-shaped calls): the choice the scripted window
// gives. A button 1..4 with a list index and check state, or the close box.
void ScriptSettingsChoice(int button, int rateIndex, int overlayChecked);
void ScriptSettingsClose();
// Makes RegisterClassA (1) or CreateWindowExA (2) fail; 0 none.
void ScriptSettingsFailure(int which);

// Makes the named layer operation report failure, for start-up failure
// tests: "ChangeWindowMode", "SetScreenMode", "InitLibrary",
// "SetTransparentColor", "CreateBlankGraph". Cleared by Reset. The layer
// asks through kel::library::FailureForced.
void FailOperation(const std::string& name);

// The seed GetRandomUpTo starts from at the next InitLibrary (default 1).
void SetRandomSeed(uint32_t seed);

// GetLocalDateTime reads 2000-01-01 00:00:00 plus the virtual time passed
// since Reset (SetNowMs does not move it), so a local second ends every
// 1000 virtual ms.

// ---- audio -----------------------------------------------------------------
// With a device the mixer runs as virtual time passes and its samples are
// kept (up to maxSeconds); without one (the default) the game runs silent.
void SetAudioDevice(bool present, int maxSeconds = 10);
const std::vector<int16_t>& CapturedAudio();  // interleaved stereo

// ---- captures ----------------------------------------------------------------
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row-major
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
int PresentCount();
const Picture& LastPresented();
int LastPresentFrame();           // frame number of the last present, -1 none
void KeepAllPresents(bool keep);  // off by default; memory grows when on
const std::vector<Picture>& AllPresents();
std::string Caption();  // UTF-8, as the window shows it

// What InitLibrary opened (open is false before it and after EndLibrary).
struct DisplayInfo {
    bool open = false;
    int width = 0;
    int height = 0;
    bool windowed = false;
};
DisplayInfo Display();

// ---- log ---------------------------------------------------------------------
struct Event {
    int frame;
    std::string kind;    // see platform/library/event_log.h
    std::string detail;  // UTF-8
};
const std::vector<Event>& Log();
std::vector<Event> LogOf(const std::string& kind);

// ---- whole programs ------------------------------------------------------------
// Runs body in a child process (fork) and waits for it. The child's exit
// code (or 128 + signal), its log and its last presented picture come back.
// body normally ends by a call of exit somewhere inside the game; when it
// returns instead, its result is the exit code.
struct ChildResult {
    int exitCode = -1;
    std::vector<Event> log;
    Picture lastPresented;
    int presentCount = 0;
    int frames = 0;
};
ChildResult RunChild(const std::function<int()>& body);

}  // namespace headless

#endif
