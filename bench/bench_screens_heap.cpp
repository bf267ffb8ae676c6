// Heap use of the steady frames of the screens around the battles: the
// title's wait for Enter, the map, the briefing's choice and the tank
// selection. Every operator new and malloc of the program is counted; each
// screen runs in a child process on a started game, with Enter typed once
// the frames looked at are over, and a steady frame that allocates fails
// the benchmark. KELMARIS_HEAP_FRAMES=1 prints the count of every frame.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <string>

#include "data/assets.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"
#include "save/save_data.h"
#include "screens/screens.h"

#include "bench/game_start.h"
#include "bench/heap_counting.h"

namespace {

constexpr int kMaxFrames = 4096;
// The allocation count at every key read, that is at the end of every frame.
long g_countAt[kMaxFrames];

std::string g_dir;

struct Screen {
    const char* name;
    int progress;
    int stage;
    int mode;
    int firstFrame;  // the steady frames looked at: [firstFrame, lastFrame)
    int lastFrame;
    int (*run)();
};

int Title()
{
    RunTitle();
    return 0;
}
int Map()
{
    return RunMapScreen(1);
}
int Briefing()
{
    return RunBriefing();
}
int TankSelect()
{
    return RunTankSelect();
}

// The title waits for Enter from frame 393 on; the other screens wait from
// their first frames, once their pictures and first sounds are under way.
const Screen kScreens[] = {
    {"title wait", 0, 0, 0, 450, 690, Title},
    {"map", 5, 2, 0, 60, 290, Map},
    {"briefing", 5, 2, 0, 200, 590, Briefing},
    {"tank selection", 13, 0, 0, 60, 290, TankSelect},
};

// Allocations per steady frame of the screen, -1 when it could not be run.
double SteadyAllocations(const Screen& screen)
{
    if (g_dir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmaris-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return -1;
        g_dir = pattern;
        std::filesystem::current_path(g_dir);
        std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    }
    headless::Reset();
    // Left (from the tank selection's "previous" to its sortie), then Enter
    // until the screen is gone, and a closed window should it stay.
    headless::TypeChar(screen.lastFrame + 1, 0x1D);
    for (int frame = screen.lastFrame + 3; frame < screen.lastFrame + 400; frame += 20) {
        headless::TypeChar(frame, 13);
    }
    headless::CloseWindowAt(screen.lastFrame + 1000);
    headless::SetFrameHook([](int frame) {
        if (frame >= 0 && frame < kMaxFrames) g_countAt[frame] = g_allocations.load();
    });
    Progress = screen.progress;
    SelectedStage = screen.stage;
    SelectedMode = screen.mode;
    headless::ChildResult result = headless::RunChild([&screen] {
        if (!StartLikeTheGame(false, 0)) return 2;
        // The headless test log keeps every event it is told, the caption
        // among them; the game itself has no listener, so neither has the
        // measurement.
        const kel::eventlog::Sink testLog = kel::eventlog::CurrentSink();
        kel::eventlog::SetSink(nullptr);
        screen.run();
        kel::eventlog::SetSink(testLog);
        headless::SetFrameHook(nullptr);
        const long total = g_countAt[screen.lastFrame] - g_countAt[screen.firstFrame];
        kel::eventlog::Record("probe", "steady " + std::to_string(total));
        if (getenv("KELMARIS_HEAP_FRAMES")) {
            for (int f = screen.firstFrame + 1; f <= screen.lastFrame; f++) {
                printf("%s frame %d: %ld\n", screen.name, f, g_countAt[f] - g_countAt[f - 1]);
            }
        }
        EndLibrary();
        return 0;
    });
    headless::SetFrameHook(nullptr);
    if (result.exitCode != 0 || result.frames <= screen.lastFrame) {
        fprintf(stderr, "%s: exit %d after %d frames\n", screen.name, result.exitCode,
                result.frames);
        return -1;
    }
    for (const headless::Event& event : result.log) {
        if (event.kind == "probe" && event.detail.rfind("steady ", 0) == 0) {
            return std::stod(event.detail.substr(7)) / (screen.lastFrame - screen.firstFrame);
        }
    }
    return -1;
}

void BM_ScreenSteadyFrameHeap(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    double perFrame = 0;
    for (auto _ : state) perFrame = SteadyAllocations(screen);
    static char message[160];
    if (perFrame < 0) {
        snprintf(message, sizeof message, "the %s could not be run to its steady frames",
                 screen.name);
        state.SkipWithError(message);
        return;
    }
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame != 0) {
        snprintf(message, sizeof message,
                 "a steady frame of the %s allocated heap memory %.2f times", screen.name,
                 perFrame);
        state.SkipWithError(message);
    }
}

}  // namespace

BENCHMARK(BM_ScreenSteadyFrameHeap)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
