// The two kinds of music the mixer plays: standard MIDI files through the
// synthesizer's player, and Ogg Vorbis or WAVE files decoded as they play.
#ifndef KELMARIS_PLATFORM_SOUND_MUSIC_SOURCES_H
#define KELMARIS_PLATFORM_SOUND_MUSIC_SOURCES_H

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/mixer.h"

namespace kel::sound {

// A standard MIDI file, by its content.
bool IsStandardMidiFile(std::span<const uint8_t> file);

// nullptr, with the reason in error, when the piece cannot be played.
// repeat: the piece starts again from its beginning whenever it ends.
// Call while the mixer plays no music: opening a MIDI piece renders its
// first moment on the caller's thread.
std::unique_ptr<Music> OpenMidiMusic(std::span<const uint8_t> file, bool repeat,
                                     std::string* error);
std::unique_ptr<Music> OpenStreamedMusic(std::vector<uint8_t> file, bool repeat,
                                         std::string* error);

}  // namespace kel::sound

#endif
