// The MIDI synthesizer (FluidSynth) that plays the music. It has no audio
// driver of its own: the mixer renders it into the one output stream.
#ifndef KELMARIS_PLATFORM_SOUND_MIDI_SYNTH_H
#define KELMARIS_PLATFORM_SOUND_MIDI_SYNTH_H

#include <fluidsynth.h>

namespace kel::sound::midi {

// Creates the synthesizer at the mix rate with the system's General MIDI
// SoundFont. Without a SoundFont there is no synthesizer (AppLog.txt says
// why) and MIDI music cannot be played.
void Start();
void Stop();

// nullptr when there is no synthesizer.
fluid_synth_t* Synth();

}  // namespace kel::sound::midi

#endif
