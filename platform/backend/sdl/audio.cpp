// The audio device: SDL calls the mixer from its own thread.
#include <SDL.h>
#include <dlfcn.h>

#include <string>

#include "platform/backend/backend.h"

namespace kel::backend {
namespace {

SDL_AudioDeviceID g_device = 0;
MixCallback g_mix = nullptr;

void FillFromMixer(void* /*user*/, Uint8* stream, int bytes) {
    auto* frames = reinterpret_cast<int16_t*>(stream);
    const int frameCount = bytes / static_cast<int>(2 * sizeof(int16_t));
    SDL_memset(stream, 0, static_cast<size_t>(bytes));
    if (g_mix) g_mix(frames, frameCount);
}

// ALSA prints its own errors to the terminal, a dozen lines when there is
// no sound card, which look like a crash although the game goes on silent
// and says so in AppLog.txt with SDL's reason. SDL loads ALSA by name at
// run time, so its error handler is set the same way, before SDL opens it:
// the library stays loaded, and SDL gets the same one with the quiet
// handler. Without ALSA there is nothing to quieten.
void QuietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(QuietAlsaHandler);
    }
}

}  // namespace

bool OpenAudio(int sampleRate, MixCallback mix, std::string* error) {
    if (g_device != 0) CloseAudio();
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: effects follow the picture closely
    want.callback = FillFromMixer;
    SDL_AudioSpec have{};
    g_mix = mix;
    // No changes allowed: SDL converts to what the device really takes.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_device == 0) {
        if (error) *error = std::string("audio device: ") + SDL_GetError();
        g_mix = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void CloseAudio() {
    if (g_device == 0) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    g_mix = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void LockAudio() {
    if (g_device != 0) SDL_LockAudioDevice(g_device);
}

void UnlockAudio() {
    if (g_device != 0) SDL_UnlockAudioDevice(g_device);
}

}  // namespace kel::backend
