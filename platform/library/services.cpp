// The clock, the local time, random numbers, sleeping and message pumping.
#include <random>

#include "platform/backend/backend.h"
#include "platform/library/library_state.h"
#include "platform/platform.h"

namespace kel::library {
namespace {

// Until SeedRandom runs this has the standard's fixed default seed, so draws would repeat in every
// process.
std::mt19937 g_random;

}  // namespace

void SeedRandom(uint32_t seed) { g_random.seed(seed); }

}  // namespace kel::library

int PumpWindowMessages(void) { return kel::backend::PumpMessages(); }

int GetNowMilliseconds(int /*useHighResolution*/) {
    // An int holds up to 2147483647 ms, about 24.8 days; a count just past that comes out
    // negative.
    return static_cast<int>(kel::backend::NowMs());
}

int GetLocalDateTime(LocalDateTime* reading) {
    if (!reading) return -1;
    kel::backend::LocalTime now = kel::backend::ReadLocalTime();
    reading->Year = now.year;
    reading->Month = now.month;
    reading->Day = now.day;
    reading->Hour = now.hour;
    reading->Minute = now.minute;
    reading->Second = now.second;
    return 0;
}

int GetRandomUpTo(int max) {
    // Returns without drawing, so the sequence does not advance; a negative max would also break
    // the distribution's precondition.
    if (max <= 0) return 0;
    std::uniform_int_distribution<int> pick(0, max);
    return pick(kel::library::g_random);
}

void Sleep(unsigned int milliseconds) { kel::backend::SleepMs(milliseconds); }
