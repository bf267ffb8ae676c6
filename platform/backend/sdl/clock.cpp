// The real clock, sleeping and the local time.
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_display.h"

namespace kel::sdl {
namespace {

using Clock = std::chrono::steady_clock;
// Counts whole milliseconds on a steady clock from a shared start point, which StartClock moves to
// the present, so changes of the system time do not disturb NowMs. The local time and the random
// seed come from the system clock instead.
Clock::time_point g_start = Clock::now();

}  // namespace

void StartClock() { g_start = Clock::now(); }

// The instant at which NowMs next rises: 5.3 ms after the start, this gives start plus 6 ms.
Clock::time_point NextMillisecond() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - g_start);
    return g_start + ms + std::chrono::milliseconds(1);
}

}  // namespace kel::sdl

namespace kel::backend {

uint32_t NowMs() {
    using kel::sdl::Clock;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sdl::g_start);
    return static_cast<uint32_t>(ms.count());
}

void SleepMs(unsigned int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime ReadLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

uint32_t InitialRandomSeed() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half into the low one, because the cast keeps only 32 bits.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace kel::backend
