// What the layer core costs a frame in the headless backend, where the
// scenario tests run thousands of frames: the pacing loop's pumps and the
// key read, presenting a picture, and the once-a-second caption.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

namespace {

// An idle frame of the frame step: about 20 pumps, one key read, one look
// at the character queue.
void BM_HeadlessIdleFrame(benchmark::State& state)
{
    headless::Reset();
    char keys[256];
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(PumpWindowMessages());
        GetKeyStateTable(keys);
        benchmark::DoNotOptimize(GetCharInput(0));
    }
    headless::Reset();
}
BENCHMARK(BM_HeadlessIdleFrame);

void BM_HeadlessPresent(benchmark::State& state)
{
    headless::Reset();
    const int width = static_cast<int>(state.range(0));
    const int height = width * 3 / 4;
    std::vector<uint32_t> picture(static_cast<size_t>(width) * height, 0x336699);
    for (auto _ : state) {
        kel::backend::Present(picture.data(), width, height, width * 4);
    }
    headless::Reset();
}
BENCHMARK(BM_HeadlessPresent)->Arg(320)->Arg(640);

void BM_CaptionUpdate(benchmark::State& state)
{
    headless::Reset();
    for (auto _ : state) {
        SetMainWindowText("Kelmaris [S:100% P:23%]");
    }
    headless::Reset();
}
BENCHMARK(BM_CaptionUpdate);

}  // namespace

BENCHMARK_MAIN();
