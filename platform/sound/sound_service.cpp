#include "platform/sound/sound_service.h"

#include <string>

#include "platform/backend/backend.h"
#include "platform/library/event_log.h"
#include "platform/sound/midi_synth.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_format.h"

namespace kel::sound {

void Init() {
    if (DeviceOpen()) return;
    midi::Start();
    std::string error;
    if (backend::OpenAudio(kSampleRate, &MixAudio, &error)) {
        SetDeviceOpen(true);
    } else {
        eventlog::AppLog("The game runs silent: " +
                         (error.empty() ? std::string("no audio device") : error));
    }
}

void Shutdown() {
    if (DeviceOpen()) {
        backend::CloseAudio();
        SetDeviceOpen(false);
    }
    // Nothing mixes any more, so the state goes without a lock; the music
    // goes before the synthesizer it plays on.
    Mixer().music.reset();
    Mixer().effects.clear();
    Mixer().limiter = Limiter{};
    midi::Stop();
}

}  // namespace kel::sound
