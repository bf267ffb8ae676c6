// Work per battle frame: the rules and the battle picture with the shot pool
// full and an enemy in every row, in the standard and the enlarged mode. A
// steady frame must not touch the heap: every operator new and malloc of
// the program is counted, and a frame that allocates fails the benchmark.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <string>

#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "battle/shot_pool.h"
#include "data/assets.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

#include "bench/crowded_battle.h"
#include "bench/game_start.h"
#include "bench/heap_counting.h"

// ---- a battle in full swing ------------------------------------------------------
namespace {

std::string g_dir;

int OccupiedShots()
{
    int count = 0;
    for (const Shot& shot : ShotPool) count += shot.Weapon != -1;
    return count;
}

bool StartLibrary(bool enlarged)
{
    headless::Reset();
    if (g_dir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmaris-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return false;
        g_dir = pattern;
        std::filesystem::current_path(g_dir);
        std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    }
    return StartLikeTheGame(enlarged, 0);
}

void BuildScene()
{
    BuildCrowdedBattle();
    ShowHpNumbers = 1;
}

void StepFrame()
{
    RestoreCrowdedBattle();
    StepBattle();
}

void DrawFrame()
{
    DrawBattlePicture(BattleFrame);
    BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
}

// The library in the mode asked for, with the scene built and the first
// frames run: fonts, glyphs and renderer buffers are made on first use.
bool Prepare(benchmark::State& state)
{
    bool enlarged = state.range(0) != 0;
    state.SetLabel(enlarged ? "enlarged" : "standard");
    if (!StartLibrary(enlarged)) {
        state.SkipWithError("the library or the data files could not be started");
        return false;
    }
    BuildScene();
    for (int n = 0; n < 60; n++) {
        StepFrame();
        DrawFrame();
        EndFrame();
    }
    RestoreCrowdedBattle();
    if (OccupiedShots() != SHOT_POOL_SIZE) {
        state.SkipWithError("the scene does not keep the pool full");
        return false;
    }
    return true;
}

// Microseconds of work per battle frame: the 16 rule steps and the picture.
void BM_BattleFrame(benchmark::State& state)
{
    if (!Prepare(state)) return;
    for (auto _ : state) {
        StepFrame();
        DrawFrame();
    }
    EndLibrary();
}

// A steady battle frame touches no heap, neither in the rules nor in the
// drawing they ask of the library.
void BM_SteadyFrameHeap(benchmark::State& state)
{
    if (!Prepare(state)) return;
    constexpr int kFrames = 100;
    long rules = 0;
    long picture = 0;
    for (auto _ : state) {
        for (int n = 0; n < kFrames; n++) {
            long before = g_allocations.load();
            StepFrame();
            long between = g_allocations.load();
            DrawFrame();
            rules += between - before;
            picture += g_allocations.load() - between;
        }
    }
    double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["rules_allocs_per_frame"] = static_cast<double>(rules) / frames;
    state.counters["picture_allocs_per_frame"] = static_cast<double>(picture) / frames;
    EndLibrary();
    static char message[160];
    if (rules != 0 || picture != 0) {
        snprintf(message, sizeof message,
                 "a steady battle frame allocated heap memory: %.2f times in the rules, "
                 "%.2f in the library's drawing",
                 static_cast<double>(rules) / frames, static_cast<double>(picture) / frames);
        state.SkipWithError(message);
    }
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameHeap)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
