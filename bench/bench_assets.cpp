// LoadAssets on the real data files: three sprite sheets decoded and cut,
// twenty effects decoded into memory.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "data/assets.h"
#include "data/game_data.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"

namespace {

bool DataFilesBuilt(std::string* missing)
{
    const std::filesystem::path dat = KELMARIS_DAT_DIR;
    for (const char* sheet : {"GRchrdt.dat", "GRweap.dat", "GRobjdt.dat"}) {
        if (!std::filesystem::exists(dat / sheet)) {
            *missing = sheet;
            return false;
        }
    }
    for (const SoundEntry& entry : SoundTable) {
        if (!std::filesystem::exists(dat / entry.File)) {
            *missing = entry.File;
            return false;
        }
    }
    return true;
}

bool StartLibrary()
{
    ChangeWindowMode(1);
    SetScreenMode(320, 240, 16, 60);
    return InitLibrary() == 0 && SetTransparentColor(0, 255, 255) == 0;
}

void BM_LoadAssets(benchmark::State& state)
{
    std::string missing;
    if (!DataFilesBuilt(&missing)) {
        state.SkipWithError(
            ("the data files are not built yet (no " + missing + " in " KELMARIS_DAT_DIR ")")
                .c_str());
        return;
    }
    // A scratch folder whose dat/ is the built one, so that the library's
    // log and lock never touch the folder the game runs from.
    char pattern[] = "/tmp/kelmaris-bench-XXXXXX";
    const std::filesystem::path scratch = mkdtemp(pattern);
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, scratch / "dat");
    std::filesystem::current_path(scratch);
    headless::Reset();

    for (auto _ : state) {
        // Everything LoadAssets makes lives until the library ends; a fresh
        // library per round keeps the memory flat.
        state.PauseTiming();
        bool started = StartLibrary();
        state.ResumeTiming();
        if (!started || LoadAssets() != 0) {
            state.SkipWithError("LoadAssets failed on the built data files");
            break;
        }
        state.PauseTiming();
        EndLibrary();
        state.ResumeTiming();
    }
    headless::Reset();
    std::filesystem::current_path(old);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
