// Sound effects: decoded whole into memory when loaded, each with one voice.
#include <memory>
#include <string>

#include "platform/library/event_log.h"
#include "platform/library/game_files.h"
#include "platform/platform.h"
#include "platform/sound/mix_format_reader.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_format.h"

namespace {

using kel::sound::Mixer;
using kel::sound::MixerLock;

// The game's effects are short; anything beyond these is no effect of it
// and would only fill memory.
constexpr size_t kMaxEffectFileBytes = 16u << 20;
constexpr size_t kMaxEffectFrames = 30 * kel::sound::kSampleRate;

// Sound handles count from here, so that a stray 0 plays nothing.
constexpr int kFirstSoundHandle = 1;

kel::sound::Effect* FindEffect(int handle) {
    auto& effects = Mixer().effects;
    const long index = static_cast<long>(handle) - kFirstSoundHandle;
    if (index < 0 || index >= static_cast<long>(effects.size())) return nullptr;
    return effects[static_cast<size_t>(index)].get();
}

}  // namespace

int LoadSoundFile(const char* path) {
    const std::string name = path ? path : "";
    const auto bytes = kel::library::ReadGameFile(path, kMaxEffectFileBytes, nullptr);
    if (!bytes) {
        kel::eventlog::AppLog("Sound effect " + name + " cannot be read");
        return -1;
    }
    auto samples = kel::sound::DecodeWholeSound(*bytes, kMaxEffectFrames);
    if (!samples) {
        kel::eventlog::AppLog("Sound effect " + name +
                              " is not an Ogg Vorbis or WAVE sound, or is damaged");
        return -1;
    }
    auto effect = std::make_unique<kel::sound::Effect>();
    effect->path = name;
    effect->samples = std::move(*samples);

    MixerLock lock;
    auto& effects = Mixer().effects;
    effects.push_back(std::move(effect));
    return kFirstSoundHandle + static_cast<int>(effects.size() - 1);
}

// The game always plays an effect once in the background from its
// beginning, so the play type and the position flag change nothing.
int PlaySoundHandle(int soundHandle, int /*playType*/, int /*topPositionFlag*/) {
    kel::sound::Effect* effect = FindEffect(soundHandle);
    if (!effect) return -1;
    {
        MixerLock lock;
        effect->voiceFrame = 0;
        effect->voicePlaying = true;
    }
    kel::eventlog::Record("sound", effect->path);
    return 0;
}
