#include "platform/sound/midi_synth.h"

#include <dlfcn.h>

#include <string>

#include "platform/library/event_log.h"
#include "platform/sound/sound_format.h"
#include "platform/sound/soundfont_search.h"

namespace kel::sound::midi {
namespace {

fluid_settings_t* g_settings = nullptr;
fluid_synth_t* g_synth = nullptr;

// The synthesizer's own messages belong in the library's log, not on the
// player's terminal. Debug chatter is dropped.
void LogToAppLog(int level, const char* message, void*) {
    const char* label = level == FLUID_INFO ? "info" : level == FLUID_WARN ? "warning" : "error";
    kel::eventlog::AppLog(std::string("FluidSynth ") + label + ": " + (message ? message : ""));
}

void RouteSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
        fluid_set_log_function(level, LogToAppLog, nullptr);
    }
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// FluidSynth reads a SoundFont's samples in an OpenMP parallel region. The
// OpenMP runtime keeps the threads of such a region for the next one, and
// they do not survive fork: a child of a process that had loaded a SoundFont
// waits for them for ever at its own load, as the tests that run the game
// in a child do. With one thread to a region (asked of the calling thread,
// the one that loads) no helper thread is ever made; the samples read are
// the same, and reading one small SoundFont alone takes a moment. The
// runtime is the one FluidSynth brought into the process, so it is looked
// up there; a FluidSynth built without OpenMP brings none and needs nothing.
void LoadSamplesOnThisThreadOnly() {
    using SetNumThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetNumThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) {
        set(1);
    }
}

}  // namespace

void Start() {
    if (g_synth) return;
    RouteSynthLog();
    const std::string soundFont = FindSoundFont(kSystemSoundFontFolder);
    if (soundFont.empty()) {
        kel::eventlog::AppLog(std::string("No General MIDI SoundFont in ") +
                              kSystemSoundFontFolder +
                              ": the music is silent (install timgm6mb-soundfont)");
        return;
    }
    g_settings = new_fluid_settings();
    if (!g_settings) return;
    fluid_settings_setnum(g_settings, "synth.sample-rate", kSampleRate);
    // The mixer's thread drives the MIDI player through the rendering.
    fluid_settings_setstr(g_settings, "player.timing-source", "sample");
    // Pinning the samples in RAM needs rights the game does not have.
    fluid_settings_setint(g_settings, "synth.lock-memory", 0);
    // The default gain (0.2) buries the music under the effects. At 0.53 the
    // game's pieces, levelled against each other in their sources, play at
    // about -19 dB RMS and peak at -2.7 to -5.5 dB, which leaves the effects
    // room on top; the limiter takes what a crowded moment still adds.
    fluid_settings_setnum(g_settings, "synth.gain", 0.53);
    g_synth = new_fluid_synth(g_settings);
    if (!g_synth) {
        kel::eventlog::AppLog("The MIDI synthesizer could not be created: the music is silent");
        Stop();
        return;
    }
    LoadSamplesOnThisThreadOnly();
    if (fluid_synth_sfload(g_synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        kel::eventlog::AppLog("The SoundFont " + soundFont +
                              " could not be loaded: the music is silent");
        Stop();
        return;
    }
    kel::eventlog::AppLog("Music SoundFont: " + soundFont);
}

void Stop() {
    if (g_synth) delete_fluid_synth(g_synth);
    if (g_settings) delete_fluid_settings(g_settings);
    g_synth = nullptr;
    g_settings = nullptr;
}

fluid_synth_t* Synth() { return g_synth; }

}  // namespace kel::sound::midi
