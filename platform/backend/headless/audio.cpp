// A pretend audio device: the mixer runs as virtual time passes and what it
// makes is kept for the tests.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_internal.h"

namespace headless {
namespace {

struct AudioState {
    bool devicePresent = false;
    int maxSeconds = 10;
    kel::backend::MixCallback mix = nullptr;
    int sampleRate = 0;
    int64_t owedFrameThousandths = 0;  // frames owed × 1000, carries the fraction
    std::vector<int16_t> captured;
    std::vector<int16_t> scratch;
};

AudioState& A() {
    static auto* state = new AudioState;
    return *state;
}

// Small blocks, like a real device's callbacks.
constexpr int kBlockFrames = 1024;

}  // namespace

namespace internal {

void ResetAudio() { A() = AudioState{}; }

void AdvanceAudio(uint32_t ms) {
    AudioState& a = A();
    if (!a.mix) return;
    a.owedFrameThousandths += static_cast<int64_t>(ms) * a.sampleRate;
    int64_t frames = a.owedFrameThousandths / 1000;
    a.owedFrameThousandths %= 1000;
    const size_t limit = static_cast<size_t>(a.maxSeconds) * a.sampleRate * 2;
    a.scratch.resize(static_cast<size_t>(kBlockFrames) * 2);
    while (frames > 0) {
        int block = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        std::fill(a.scratch.begin(), a.scratch.begin() + block * 2, int16_t{0});
        a.mix(a.scratch.data(), block);
        // The mixer still runs past the limit, so music ends on time.
        size_t room = limit > a.captured.size() ? limit - a.captured.size() : 0;
        size_t keep = std::min(room, static_cast<size_t>(block) * 2);
        a.captured.insert(a.captured.end(), a.scratch.begin(), a.scratch.begin() + keep);
        frames -= block;
    }
}

}  // namespace internal

void SetAudioDevice(bool present, int maxSeconds) {
    A().devicePresent = present;
    A().maxSeconds = std::max(maxSeconds, 0);
}

const std::vector<int16_t>& CapturedAudio() { return A().captured; }

}  // namespace headless

namespace kel::backend {

bool OpenAudio(int sampleRate, MixCallback mix, std::string* error) {
    auto& a = headless::A();
    if (!a.devicePresent || !mix || sampleRate <= 0) {
        if (error) *error = "no audio device";
        return false;
    }
    a.mix = mix;
    a.sampleRate = sampleRate;
    a.owedFrameThousandths = 0;
    return true;
}

void CloseAudio() { headless::A().mix = nullptr; }

// One thread: the mixer only runs inside the clock's own calls.
void LockAudio() {}
void UnlockAudio() {}

}  // namespace kel::backend
