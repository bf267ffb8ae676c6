// The one format every voice and the music are mixed in.
#ifndef KELMARIS_PLATFORM_SOUND_SOUND_FORMAT_H
#define KELMARIS_PLATFORM_SOUND_SOUND_FORMAT_H

namespace kel::sound {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;  // interleaved left, right; signed 16-bit

}  // namespace kel::sound

#endif
