// The limiter on the mix: turns the summed voices and music into 16-bit
// samples without ever cutting a wave flat. Below its ceiling the sum
// passes untouched (only delayed); above it the gain comes down smoothly
// just before the loud stretch arrives, holds while it lasts and rises
// again slowly, so a burst neither cracks nor makes the music pump.
#ifndef KELMARIS_PLATFORM_SOUND_LIMITER_H
#define KELMARIS_PLATFORM_SOUND_LIMITER_H

#include <array>
#include <cstdint>

namespace kel::sound {

class Limiter {
public:
    // How far the gain looks ahead; the output runs this many frames behind
    // the sum (1.4 ms).
    static constexpr int kDelayFrames = 63;
    // The highest sample it lets through: -0.45 dB below full scale.
    static constexpr int32_t kCeiling = 31129;

    Limiter();

    // frameCount interleaved stereo frames of the sum in, as many limited
    // frames out. Bounded work per frame; allocates nothing.
    void Process(const int32_t* sum, int16_t* out, int frameCount);

    // Frames that left with less than full gain, since the start.
    uint64_t LimitedFrames() const { return limitedFrames_; }

private:
    static constexpr int kLookahead = kDelayFrames + 1;
    // The lowest gain of this many frames is held, so that a low note at the
    // ceiling sees one steady gain over its whole period instead of one
    // that rises and falls with each wave (23 ms).
    static constexpr int kHold = 1024;
    static constexpr int32_t kUnity = 1 << 16;
    // The gain recovers by 1/4096 of what it lacks each frame (93 ms).
    static constexpr int kReleaseShift = 12;

    struct Held {
        uint64_t frame;
        int32_t gain;
    };

    int32_t RequiredGain(int32_t left, int32_t right) const;
    int32_t HeldGain(int32_t required);

    uint64_t frame_ = 0;
    std::array<int32_t, kLookahead * 2> delayed_{};  // the last kLookahead frames in
    std::array<int32_t, kLookahead> recent_{};       // the last kLookahead released gains
    int64_t recentSum_ = 0;
    int position_ = 0;
    int32_t released_ = kUnity;
    // The lowest required gain of the last kHold frames: a queue of rising
    // gains, each the lowest from its frame on.
    std::array<Held, kHold> held_{};
    int heldFirst_ = 0;
    int heldCount_ = 0;
    uint64_t limitedFrames_ = 0;
};

}  // namespace kel::sound

#endif
