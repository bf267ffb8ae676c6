// The limiter on the mix: untouched below its ceiling, never cut flat above.
#include "platform/sound/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using kel::sound::Limiter;

constexpr int kRate = 44100;
constexpr int kDelay = Limiter::kDelayFrames;

// A stereo sum as the mixer makes it, the same on both sides unless told.
std::vector<int32_t> Stereo(int frames, auto value) {
    std::vector<int32_t> sum;
    for (int i = 0; i < frames; ++i) {
        sum.push_back(static_cast<int32_t>(value(i, 0)));
        sum.push_back(static_cast<int32_t>(value(i, 1)));
    }
    return sum;
}

double SineAt(int frame, double hz, double level) {
    return level * 32768 * std::sin(2 * std::numbers::pi * hz * frame / kRate);
}

// Through a fresh limiter in blocks of changing size, as a device asks,
// with kDelay frames of silence after, so the whole sum comes out.
std::vector<int16_t> Limit(std::vector<int32_t> sum, Limiter* limiter = nullptr) {
    Limiter own;
    if (!limiter) limiter = &own;
    sum.resize(sum.size() + 2 * kDelay, 0);
    std::vector<int16_t> out(sum.size());
    const int frames = static_cast<int>(sum.size() / 2);
    for (int at = 0, block = 1; at < frames; block = block * 7 % 1500 + 1) {
        const int count = std::min(block, frames - at);
        limiter->Process(sum.data() + 2 * at, out.data() + 2 * at, count);
        at += count;
    }
    return std::vector<int16_t>(out.begin() + 2 * kDelay, out.end());
}

// The longest run of equal samples on one side at 90 % of the ceiling or
// more: what clipping leaves at the top of a wave.
int LongestFlatTop(const std::vector<int16_t>& out) {
    int longest = 0;
    for (int c = 0; c < 2; ++c) {
        int run = 0;
        for (size_t i = 2 + c; i < out.size(); i += 2) {
            const bool flat = out[i] == out[i - 2] && std::abs(out[i]) >= Limiter::kCeiling * 9 / 10;
            run = flat ? run + 1 : 0;
            longest = std::max(longest, run + 1);
        }
    }
    return longest;
}

int Peak(const std::vector<int16_t>& out) {
    int peak = 0;
    for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(Limiter, BelowTheCeilingTheSumComesOutUntouchedOnlyDelayed) {
    // Up to the ceiling itself, on either side, with no pattern.
    const std::vector<int32_t> sum = Stereo(kRate, [](int i, int c) {
        const int spread = 2 * Limiter::kCeiling + 1;
        return (i * 7919 + c * 104729 + i * i % 613) % spread - Limiter::kCeiling;
    });
    Limiter limiter;
    const std::vector<int16_t> out = Limit(sum, &limiter);
    ASSERT_EQ(out.size(), sum.size());
    for (size_t i = 0; i < sum.size(); ++i) ASSERT_EQ(out[i], sum[i]) << "sample " << i;
    EXPECT_EQ(limiter.LimitedFrames(), 0u);
}

struct LoudCase {
    const char* name;
    std::vector<int32_t> sum;
};

TEST(Limiter, LoudSumsStayUnderTheCeilingWithoutFlatTops) {
    const std::vector<LoudCase> cases = {
        {"a low note three times full scale", Stereo(kRate, [](int i, int) { return SineAt(i, 55, 3); })},
        {"a high tone ten times full scale", Stereo(kRate, [](int i, int) { return SineAt(i, 2000, 10); })},
        {"one side only", Stereo(kRate, [](int i, int c) { return c == 0 ? SineAt(i, 300, 2) : 0; })},
        {"one frame far over, in quiet sound",
         Stereo(kRate, [](int i, int) { return i == kRate / 2 ? 600000 : SineAt(i, 440, 0.1); })},
        {"six effects together, each near full scale", Stereo(kRate,
                                                              [](int i, int c) {
                                                                  double v = 0;
                                                                  for (int k = 0; k < 6; ++k)
                                                                      v += SineAt(i + 37 * k * c, 90 + 170 * k, 0.9);
                                                                  return v;
                                                              })},
    };
    for (const LoudCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> out = Limit(c.sum);
        EXPECT_LE(Peak(out), Limiter::kCeiling);
        EXPECT_LE(LongestFlatTop(out), 4);
    }
}

// A loud low note comes out as the same note, only quieter: one gain over
// every wave, not one that dips at each crest (which would distort it).
TEST(Limiter, ALoudLowNoteIsScaledNotBent) {
    const std::vector<int32_t> sum = Stereo(kRate, [](int i, int) { return SineAt(i, 60, 2.5); });
    const std::vector<int16_t> out = Limit(sum);
    double lowest = 1e9;
    double highest = 0;
    for (size_t f = kRate / 10; f < static_cast<size_t>(kRate); ++f) {
        const double in = sum[2 * f];
        if (std::abs(in) < 20000) continue;
        const double gain = out[2 * f] / in;
        lowest = std::min(lowest, gain);
        highest = std::max(highest, gain);
    }
    EXPECT_GT(lowest, 0.95 * Limiter::kCeiling / (2.5 * 32768)) << "brought down no further than needed";
    EXPECT_LT(highest - lowest, 0.01 * lowest) << "the gain stays steady through every wave";
}

// The gain is already down when a loud stretch begins, so its first frame
// is not cut; afterwards it comes back to full, but not at once.
TEST(Limiter, GainFallsAheadOfALoudStretchAndRecoversAfterIt) {
    constexpr int kQuiet = 2000;
    const int loudFrom = kRate / 5;
    const int quietFrom = 2 * kRate / 5;
    const std::vector<int32_t> sum =
        Stereo(3 * kRate, [&](int i, int) { return i >= loudFrom && i < quietFrom ? 4 * 32768 : kQuiet; });
    const std::vector<int16_t> out = Limit(sum);
    EXPECT_LE(Peak(out), Limiter::kCeiling);
    EXPECT_LT(out[2 * (loudFrom - 1)], kQuiet) << "the frame before the loud one is already turned down";
    EXPECT_EQ(out[2 * (loudFrom - kDelay - 1)], kQuiet) << "but no further back than the look-ahead";
    EXPECT_GT(out[2 * loudFrom], Limiter::kCeiling * 99 / 100);
    EXPECT_LT(out[2 * (quietFrom + kRate / 50)], kQuiet) << "still held 20 ms after the loud stretch";
    for (int f = quietFrom + kRate; f < 3 * kRate; ++f) ASSERT_EQ(out[2 * f], kQuiet) << "frame " << f;
}

}  // namespace
