// The mixer: the effects' voices and the music, summed into the one output
// stream. Its state is read by the audio callback and changed by the game's
// thread only while holding a MixerLock.
#ifndef KELMARIS_PLATFORM_SOUND_MIXER_H
#define KELMARIS_PLATFORM_SOUND_MIXER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/limiter.h"

namespace kel::sound {

// A loaded effect with its one voice.
struct Effect {
    std::string path;              // as the game named it, for the event log
    std::vector<int16_t> samples;  // interleaved stereo at the mix rate
    size_t voiceFrame = 0;         // the voice's next frame
    bool voicePlaying = false;
};

// The piece of music playing.
class Music {
public:
    virtual ~Music() = default;
    // The next frameCount frames of the piece (silence after its end).
    // Called by the mixer only; must not allocate.
    virtual void Render(int16_t* out, int frameCount) = 0;
    // True once a piece that does not repeat has played to its end.
    bool Ended() const { return ended_.load(std::memory_order_acquire); }

protected:
    void MarkEnded() { ended_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> ended_{false};
};

struct MixerState {
    std::vector<std::unique_ptr<Effect>> effects;  // a sound handle indexes this
    std::unique_ptr<Music> music;                  // nullptr: no music
    Limiter limiter;                               // the sum on its way out
};
MixerState& Mixer();

// The audio callback: frameCount interleaved stereo frames of every
// playing voice and the music, summed and limited; what was asked for
// comes out Limiter::kDelayFrames later. Allocates nothing.
void MixAudio(int16_t* out, int frameCount);

// Frames mixed since the program started; it stops moving when the device
// stops pulling.
uint64_t MixedFrameCount();

// Whether an audio device is pulling from MixAudio.
void SetDeviceOpen(bool open);
bool DeviceOpen();

// Holds the backend's audio lock while the game's thread changes the
// mixer's state. Without a device nothing else reads it, so nothing is held.
class MixerLock {
public:
    MixerLock();
    ~MixerLock();
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

private:
    bool locked_;
};

}  // namespace kel::sound

#endif
