// The music: one piece at a time, started from its file each time.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/library/event_log.h"
#include "platform/library/game_files.h"
#include "platform/platform.h"
#include "platform/sound/mixer.h"
#include "platform/sound/music_sources.h"
#include "platform/sound/sound_format.h"

namespace {

using kel::sound::Mixer;
using kel::sound::MixerLock;
using kel::sound::Music;

constexpr size_t kMaxMusicFileBytes = 64u << 20;
// How long the wait for a piece's end sleeps between looks at the window.
constexpr unsigned int kWaitSliceMs = 5;
// A device that has taken no sound for this long has gone (unplugged, or
// the sound server ended); the piece will never end then.
constexpr uint32_t kStalledDeviceMs = 2000;

// Takes the piece out of the mixer and ends it; true when it was still
// sounding. It is destroyed outside the lock: the mixer no longer sees it.
bool TakeMusicOut() {
    std::unique_ptr<Music> music;
    {
        MixerLock lock;
        music = std::move(Mixer().music);
    }
    return music && !music->Ended();
}

// Without a device nothing pulls the music along, so the wait renders it
// itself at the pace of the clock and throws the sound away: the wait
// still lasts as long as the piece.
void RenderUntilNow(const Music& music, uint32_t startMs, uint64_t* renderedFrames) {
    static int16_t discarded[1024 * kel::sound::kChannels];
    const uint32_t elapsedMs = static_cast<uint32_t>(GetNowMilliseconds(1)) - startMs;
    const uint64_t dueFrames = uint64_t{elapsedMs} * kel::sound::kSampleRate / 1000;
    while (*renderedFrames < dueFrames && !music.Ended()) {
        const uint64_t frames = std::min<uint64_t>(dueFrames - *renderedFrames, 1024);
        kel::sound::MixAudio(discarded, static_cast<int>(frames));
        *renderedFrames += frames;
    }
}

// True when the device has mixed nothing for too long.
bool DeviceStalled(uint64_t* lastMixed, uint32_t* lastProgressMs) {
    const uint64_t mixed = kel::sound::MixedFrameCount();
    const uint32_t nowMs = static_cast<uint32_t>(GetNowMilliseconds(1));
    if (mixed != *lastMixed) {
        *lastMixed = mixed;
        *lastProgressMs = nowMs;
        return false;
    }
    return nowMs - *lastProgressMs > kStalledDeviceMs;
}

// Returns when the piece has ended or the main window has been closed,
// processing window messages meanwhile.
void WaitForEnd(const Music& music) {
    const bool selfRendered = !kel::sound::DeviceOpen();
    const uint32_t startMs = static_cast<uint32_t>(GetNowMilliseconds(1));
    uint64_t renderedFrames = 0;
    uint64_t lastMixed = kel::sound::MixedFrameCount();
    uint32_t lastProgressMs = startMs;
    for (;;) {
        if (selfRendered) RenderUntilNow(music, startMs, &renderedFrames);
        if (music.Ended()) return;
        if (!selfRendered && DeviceStalled(&lastMixed, &lastProgressMs)) {
            kel::eventlog::AppLog("The audio device has stopped: the wait for the music ends");
            return;
        }
        if (PumpWindowMessages() == -1) return;
        Sleep(kWaitSliceMs);
    }
}

}  // namespace

int PlayMusicFile(const char* path, int playType) {
    if (TakeMusicOut()) kel::eventlog::Record("music-stop", "");
    const std::string name = path ? path : "";
    kel::eventlog::Record("music-start", name + "|" + std::to_string(playType));

    auto bytes = kel::library::ReadGameFile(path, kMaxMusicFileBytes, nullptr);
    if (!bytes) {
        kel::eventlog::AppLog("Music " + name + " cannot be read");
        return -1;
    }
    const bool repeat = playType == PLAY_LOOP;
    std::string error;
    std::unique_ptr<Music> music =
        kel::sound::IsStandardMidiFile(*bytes)
            ? kel::sound::OpenMidiMusic(*bytes, repeat, &error)
            : kel::sound::OpenStreamedMusic(std::move(*bytes), repeat, &error);
    if (!music) {
        kel::eventlog::AppLog("Music " + name + " cannot be played: " + error);
        return -1;
    }
    const Music* playing = music.get();
    {
        MixerLock lock;
        Mixer().music = std::move(music);
    }
    // Only this thread replaces the piece, so it lives through the wait.
    if (playType == PLAY_WAIT) WaitForEnd(*playing);
    return 0;
}

int StopMusicPlayback(void) {
    TakeMusicOut();
    kel::eventlog::Record("music-stop", "");
    return 0;
}
