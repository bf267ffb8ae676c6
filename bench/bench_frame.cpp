// The cost of one frame's end step with one full-screen picture drawn, in the
// standard and the enlarged mode. The headless clock makes the pacing sleep
// free, so what is left is drawing, the overlay, presenting and the key read.
#include <stdlib.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "frame/frame.h"
#include "frame/frame_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

namespace {

// Moves the whole process into a fresh temporary folder for the life of the object. The earlier
// working directory is remembered so that the destructor can go back to it.
class InScratchDirectory {
public:
    InScratchDirectory()
    {
        char pattern[] = "/tmp/kelmaris-bench-XXXXXX";
        dir_ = mkdtemp(pattern);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~InScratchDirectory()
    {
        // The process leaves the folder before it is removed. The error_code form of remove_all is
        // used because an exception leaving a destructor would end the program.
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path old_;
};

void EndFrameWithPicture(benchmark::State& state, int enlarged, int overlay)
{
    // Declared first, so it is destroyed last: on a full run the folder is still there while
    // EndLibrary runs.
    InScratchDirectory scratch;
    headless::Reset();
    ChangeWindowMode(1);
    if (enlarged == 0) {
        SetScreenMode(320, 240, 16, 60);
    }
    if (InitLibrary() != 0 || SetupDisplay(enlarged, 0, overlay) != 0) {
        state.SkipWithError("the library could not be started");
        return;
    }
    PresentSkip = 0;
    int picture = CreateBlankGraph(320, 240);
    SetDrawScreen(picture);
    DrawBox(0, 0, 320, 240, GetColorValue(40, 90, 160), 1);
    DrawBox(100, 60, 220, 180, GetColorValue(230, 200, 40), 1);
    // The target must leave the picture before the loop, or the picture would be drawn onto
    // itself. The enlarged mode draws to WorkScreen instead of the back screen.
    SetDrawScreen(enlarged != 0 ? WorkScreen : SCREEN_BACK);

    for (auto _ : state) {
        DrawGraph(0, 0, picture, 0);
        EndFrame();
    }
    // A total over the run, not a rate, and read before the reset below.
    state.counters["presents"] = headless::PresentCount();
    EndLibrary();
    headless::Reset();
}

void BM_EndFrameStandard(benchmark::State& state)
{
    EndFrameWithPicture(state, 0, 0);
}
void BM_EndFrameStandardOverlay(benchmark::State& state)
{
    EndFrameWithPicture(state, 0, 1);
}
void BM_EndFrameEnlarged(benchmark::State& state)
{
    EndFrameWithPicture(state, 1, 0);
}
void BM_EndFrameEnlargedOverlay(benchmark::State& state)
{
    EndFrameWithPicture(state, 1, 1);
}

BENCHMARK(BM_EndFrameStandard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndFrameStandardOverlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndFrameEnlarged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndFrameEnlargedOverlay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
