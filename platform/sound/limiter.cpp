#include "platform/sound/limiter.h"

#include <algorithm>
#include <cstdlib>

namespace kel::sound {

Limiter::Limiter() {
    recent_.fill(kUnity);
    recentSum_ = int64_t{kUnity} * kLookahead;
}

// The gain that brings the louder side of a frame down to the ceiling.
int32_t Limiter::RequiredGain(int32_t left, int32_t right) const {
    const int64_t peak = std::max(std::abs(int64_t{left}), std::abs(int64_t{right}));
    if (peak <= kCeiling) return kUnity;
    return static_cast<int32_t>(int64_t{kCeiling} * kUnity / peak);
}

// The lowest required gain among the last kHold frames, this one included.
int32_t Limiter::HeldGain(int32_t required) {
    // A gain at or above the new one can never be the lowest again.
    while (heldCount_ > 0 && held_[(heldFirst_ + heldCount_ - 1) % kHold].gain >= required)
        --heldCount_;
    held_[(heldFirst_ + heldCount_) % kHold] = Held{frame_, required};
    ++heldCount_;
    while (held_[heldFirst_].frame + kHold <= frame_) {
        heldFirst_ = (heldFirst_ + 1) % kHold;
        --heldCount_;
    }
    return held_[heldFirst_].gain;
}

// Each frame's gain is the mean of the released gains of the kLookahead
// frames from it on, and each of those is at most the gain that frame
// needs: so the gain has come down far enough when the loud frame leaves,
// by a ramp as long as the look-ahead rather than a step.
void Limiter::Process(const int32_t* sum, int16_t* out, int frameCount) {
    for (int i = 0; i < frameCount; ++i, ++frame_) {
        const int32_t left = sum[2 * i];
        const int32_t right = sum[2 * i + 1];
        const int32_t held = HeldGain(RequiredGain(left, right));
        released_ = std::min(
            held, released_ + ((kUnity - released_ + (1 << kReleaseShift) - 1) >> kReleaseShift));

        recentSum_ += released_ - recent_[position_];
        recent_[position_] = released_;
        delayed_[2 * position_] = left;
        delayed_[2 * position_ + 1] = right;
        position_ = (position_ + 1) % kLookahead;

        // The oldest frame in, kDelayFrames ago.
        const int64_t gain = recentSum_ / kLookahead;
        if (gain < kUnity) ++limitedFrames_;
        for (int c = 0; c < 2; ++c) {
            const int64_t limited = (int64_t{delayed_[2 * position_ + c]} * gain) >> 16;
            out[2 * i + c] =
                static_cast<int16_t>(std::clamp<int64_t>(limited, -kCeiling, kCeiling));
        }
    }
}

}  // namespace kel::sound
