// The whole game's figures, beside the battle's own benchmark (which times
// the rules and the picture alone):
//   - a whole battle frame as the battle loop runs it, rules, background,
//     picture and the frame end step with its present, with the shot pool
//     full and an enemy in every row, in the standard and the enlarged mode,
//     in microseconds and as a multiple of one memcpy of the presented
//     frame's pixels (320x240 or 640x480 at 4 bytes), with the resident
//     memory in battle and the heap allocations per frame as counters;
//   - the start-up, from WinMain to the end of the title's first frame, with
//     the start-up music made an empty file so that its playing time (which
//     is the music's length, not the game's work) drops out.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/shot_pool.h"
#include "data/assets.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"

#include "bench/crowded_battle.h"
#include "bench/game_start.h"
#include "bench/heap_counting.h"
#include "tests/support/resident_memory.h"

namespace {

// <chrono> cannot be compiled to the game's Shift-JIS execution character
// set; the monotonic clock serves as well.
double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// A working directory of the benchmark's own: dat/ with every built file,
// and a second data folder whose start-up music is an empty file.
const std::filesystem::path& WorkDir()
{
    static std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmaris-bench-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        std::filesystem::path path = pattern;
        std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, path / "dat");
        std::filesystem::create_directories(path / "silent" / "dat");
        for (auto& entry : std::filesystem::directory_iterator(KELMARIS_DAT_DIR)) {
            std::filesystem::path to = path / "silent" / "dat" / entry.path().filename();
            if (entry.path().filename() == "00init.dat") {
                fclose(fopen(to.c_str(), "wb"));
            } else {
                std::filesystem::create_symlink(entry.path(), to);
            }
        }
        return path;
    }();
    return dir;
}

// Seconds per memcpy of a frame's pixels at 4 bytes each.
double MemcpySeconds(int width, int height)
{
    std::vector<uint32_t> from(static_cast<size_t>(width) * height, 0x123456);
    std::vector<uint32_t> to(from.size());
    constexpr int kCopies = 2000;
    double start = Now();
    for (int n = 0; n < kCopies; n++) {
        from[n % from.size()] = n;
        memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return (Now() - start) / kCopies;
}

// ---- a crowded battle, frame after frame ----------------------------------------

bool StartGame(bool enlarged)
{
    headless::Reset();
    std::filesystem::current_path(WorkDir());
    return StartLikeTheGame(enlarged, 1);
}

// The crowded battle over stage 8's background.
void BuildScene()
{
    BuildCrowdedBattle();
    BattleBackground = LoadGraphFile(".\\dat\\GRback6.dat");
}

// One frame as the battle loop runs it: the rules, the picture with its
// background, the frame end step.
void BattleFrameOnce()
{
    RestoreCrowdedBattle();
    StepBattle();
    DrawBattlePicture(BattleFrame);
    EndFrame();
    BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
}

// The layer's events go nowhere, as in the real game (the test log would
// otherwise grow and allocate); only the caption changes are counted.
long g_captions = 0;
void CountCaptions(const std::string& kind, const std::string&)
{
    if (kind == "caption") g_captions++;
}

int OccupiedShots()
{
    int count = 0;
    for (const Shot& shot : ShotPool) count += shot.Weapon != -1;
    return count;
}

void BM_WholeBattleFrame(benchmark::State& state)
{
    bool enlarged = state.range(0) != 0;
    state.SetLabel(enlarged ? "enlarged 640x480" : "standard 320x240");
    if (!StartGame(enlarged)) {
        state.SkipWithError("the library or the data files could not be started");
        return;
    }
    kel::eventlog::SetSink(&CountCaptions);
    BuildScene();
    // Fonts, glyphs, the caption and the renderer's buffers are made on
    // first use; two seconds of frames make them all.
    for (int n = 0; n < 100; n++) BattleFrameOnce();
    if (OccupiedShots() != SHOT_POOL_SIZE) {
        state.SkipWithError("the scene does not keep the pool full");
        EndLibrary();
        return;
    }

    double copy = enlarged ? MemcpySeconds(640, 480) : MemcpySeconds(320, 240);
    // Once a second the frame end step puts the speed figures into the
    // window caption; those frames are counted apart.
    long steadyAllocations = 0;
    long captionAllocations = 0;
    long captionFrames = 0;
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        long before = g_allocations.load();
        long captions = g_captions;
        double start = Now();
        BattleFrameOnce();
        seconds += Now() - start;
        long made = g_allocations.load() - before;
        if (g_captions != captions) {
            captionAllocations += made;
            captionFrames++;
        } else {
            steadyAllocations += made;
        }
        frames++;
    }
    state.counters["memcpy_us"] = copy * 1e6;
    state.counters["frame_per_memcpy"] = seconds / frames / copy;
    state.counters["allocs_per_frame"] =
        static_cast<double>(steadyAllocations) / std::max(frames - captionFrames, 1L);
    state.counters["allocs_per_caption"] =
        captionFrames ? static_cast<double>(captionAllocations) / captionFrames : 0.0;
    state.counters["rss_kib"] = static_cast<double>(testsupport::ResidentKib());
    DeleteGraph(BattleBackground, 0);
    EndLibrary();
    if (steadyAllocations != 0) state.SkipWithError("a steady battle frame allocated heap memory");
}

// ---- start-up ------------------------------------------------------------------------

struct StartUpFigures {
    double seconds;
    int titleFrameSeen;
    long rssKib;
};

// From WinMain to the key read that ends the title's first frame, in a child
// process (the game owns the process as it does when played); the hook then
// leaves at once.
void BM_StartUpToTitle(benchmark::State& state)
{
    int button = static_cast<int>(state.range(0));
    state.SetLabel(button == 4 ? "enlarged window" : "standard window");
    auto* figures =
        static_cast<StartUpFigures*>(mmap(nullptr, sizeof(StartUpFigures), PROT_READ | PROT_WRITE,
                                          MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::filesystem::current_path(WorkDir() / "silent");
    double total = 0;
    long rss = 0;
    for (auto _ : state) {
        *figures = StartUpFigures{0, 0, 0};
        headless::Reset();
        headless::ChildResult result = headless::RunChild([figures, button] {
            headless::ScriptSettingsChoice(button, 0, 0);
            static double start;
            static StartUpFigures* out;
            out = figures;
            headless::SetFrameHook([](int frame) {
                if (frame != 0) return;
                out->seconds = Now() - start;
                out->titleFrameSeen = 1;
                out->rssKib = testsupport::ResidentKib();
                _exit(0);
            });
            start = Now();
            return WinMain(nullptr, nullptr, nullptr, 0);
        });
        if (result.exitCode != 0 || !figures->titleFrameSeen) {
            state.SkipWithError("the game did not reach the title's first frame");
            break;
        }
        state.SetIterationTime(figures->seconds);
        total += figures->seconds;
        rss = figures->rssKib;
    }
    state.counters["startup_ms"] =
        benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["rss_kib_at_title"] = static_cast<double>(rss);
    munmap(figures, sizeof(StartUpFigures));
}

}  // namespace

BENCHMARK(BM_WholeBattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpToTitle)
    ->Arg(3)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
