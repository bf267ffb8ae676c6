// Start and end of the sound service, called by InitLibrary and EndLibrary.
#ifndef KELMARIS_PLATFORM_SOUND_SOUND_SERVICE_H
#define KELMARIS_PLATFORM_SOUND_SOUND_SERVICE_H

namespace kel::sound {

// Opens the audio device through the backend and the MIDI synthesizer; a
// missing device or SoundFont is logged to AppLog.txt and leaves the game
// silent, never a failure.
void Init();
void Shutdown();

}  // namespace kel::sound

#endif
