/*
 * Adds the playing effects and the music into a 32-bit sum, block by block, and lets the limiter
 * bring that sum down to 16 bits. The voices' positions, the limiter's delay and the work buffers
 * carry over between calls, so two threads must not mix at once.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <array>

#include "platform/backend/backend.h"
#include "platform/sound/sound_format.h"

namespace kel::sound {
namespace {

MixerState g_mixer;
bool g_deviceOpen = false;
std::atomic<uint64_t> g_mixedFrames{0};

// Work buffers of the callback, fixed in size so that mixing allocates
// nothing; a long request is mixed in pieces of this many frames.
constexpr int kBlockFrames = 1024;
std::array<int32_t, kBlockFrames * kChannels> g_sum;
std::array<int16_t, kBlockFrames * kChannels> g_musicBlock;

void AddVoice(Effect& effect, int32_t* sum, int frameCount) {
    const size_t totalFrames = effect.samples.size() / kChannels;
    // The subtraction is unsigned, so voiceFrame must not pass totalFrames. A 1500-frame effect
    // adds 1024 frames, then 476, and stops.
    const size_t frames = std::min<size_t>(frameCount, totalFrames - effect.voiceFrame);
    const int16_t* from = effect.samples.data() + effect.voiceFrame * kChannels;
    for (size_t i = 0; i < frames * kChannels; ++i) sum[i] += from[i];
    effect.voiceFrame += frames;
    if (effect.voiceFrame >= totalFrames) effect.voicePlaying = false;
}

void MixBlock(int16_t* out, int frameCount) {
    const int samples = frameCount * kChannels;
    std::fill_n(g_sum.begin(), samples, 0);
    for (const std::unique_ptr<Effect>& effect : g_mixer.effects) {
        if (effect->voicePlaying) AddVoice(*effect, g_sum.data(), frameCount);
    }
    if (g_mixer.music) {
        g_mixer.music->Render(g_musicBlock.data(), frameCount);
        for (int i = 0; i < samples; ++i) g_sum[i] += g_musicBlock[i];
    }
    // Runs even when nothing plays, since the limiter still holds delayed frames to give out.
    g_mixer.limiter.Process(g_sum.data(), out, frameCount);
}

}  // namespace

MixerState& Mixer() { return g_mixer; }

void MixAudio(int16_t* out, int frameCount) {
    // A negative count would become a huge unsigned number, hence the max. Relaxed order is enough
    // because no other data is published through this counter.
    g_mixedFrames.fetch_add(static_cast<uint64_t>(std::max(frameCount, 0)),
                            std::memory_order_relaxed);
    while (frameCount > 0) {
        const int frames = std::min(frameCount, kBlockFrames);
        MixBlock(out, frames);
        out += frames * kChannels;
        frameCount -= frames;
    }
}

uint64_t MixedFrameCount() { return g_mixedFrames.load(std::memory_order_relaxed); }

void SetDeviceOpen(bool open) { g_deviceOpen = open; }
bool DeviceOpen() { return g_deviceOpen; }

// Remembered so that the destructor unlocks exactly when this locked, even if the device flag
// changes in between.
MixerLock::MixerLock() : locked_(g_deviceOpen) {
    if (locked_) kel::backend::LockAudio();
}

MixerLock::~MixerLock() {
    if (locked_) kel::backend::UnlockAudio();
}

}  // namespace kel::sound
