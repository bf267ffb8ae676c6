#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sound/midi_synth.h"
#include "platform/sound/music_sources.h"
#include "platform/sound/sound_format.h"

namespace kel::sound {
namespace {

// One block of the synthesizer: the player reads its file when the first
// block is rendered.
constexpr int kFirstBlockFrames = 64;

class MidiMusic final : public Music {
public:
    MidiMusic(fluid_synth_t* synth, fluid_player_t* player) : synth_(synth), player_(player) {}

    ~MidiMusic() override {
        delete_fluid_player(player_);
        // Silences ringing notes at once and forgets the piece's programs and
        // controllers, so the next piece starts from a clean synthesizer.
        fluid_synth_system_reset(synth_);
    }

    // Renders the first block here, on the opening thread: that is when the
    // player parses the file, and a file it cannot parse must be refused
    // before the player is told to repeat it (it would retry the file for
    // ever). The block is kept and played first.
    bool Start(bool repeat) {
        fluid_player_set_loop(player_, 1);
        if (fluid_player_play(player_) != FLUID_OK) return false;
        fluid_synth_write_s16(synth_, kFirstBlockFrames, firstBlock_.data(), 0, kChannels,
                              firstBlock_.data(), 1, kChannels);
        if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
        totalTicks_ = fluid_player_get_total_ticks(player_);
        // A piece without length would be read again at every block.
        if (repeat && totalTicks_ > 0) {
            repeat_ = true;
            fluid_player_set_loop(player_, -1);
        }
        return true;
    }

    void Render(int16_t* out, int frameCount) override {
        const int early = std::min(frameCount, kFirstBlockFrames - firstBlockPlayed_);
        if (early > 0) {
            std::memcpy(out, firstBlock_.data() + firstBlockPlayed_ * kChannels,
                        sizeof(int16_t) * early * kChannels);
            firstBlockPlayed_ += early;
            out += early * kChannels;
            frameCount -= early;
        }
        if (frameCount > 0) {
            fluid_synth_write_s16(synth_, frameCount, out, 0, kChannels, out, 1, kChannels);
        }
        // The piece ends with its last event. The player itself reports the
        // end only once the last notes have faded away, seconds later.
        if (!repeat_ && (fluid_player_get_current_tick(player_) >= totalTicks_ ||
                         fluid_player_get_status(player_) == FLUID_PLAYER_DONE)) {
            MarkEnded();
        }
    }

private:
    fluid_synth_t* synth_;
    fluid_player_t* player_;
    bool repeat_ = false;
    int totalTicks_ = 0;
    std::array<int16_t, kFirstBlockFrames * kChannels> firstBlock_{};
    int firstBlockPlayed_ = 0;
};

}  // namespace

bool IsStandardMidiFile(std::span<const uint8_t> file) {
    return file.size() >= 4 && std::memcmp(file.data(), "MThd", 4) == 0;
}

std::unique_ptr<Music> OpenMidiMusic(std::span<const uint8_t> file, bool repeat,
                                     std::string* error) {
    fluid_synth_t* synth = midi::Synth();
    if (!synth) {
        *error = "there is no MIDI synthesizer (no SoundFont)";
        return nullptr;
    }
    fluid_player_t* player = new_fluid_player(synth);
    if (!player) {
        *error = "the MIDI player could not be created";
        return nullptr;
    }
    auto music = std::make_unique<MidiMusic>(synth, player);  // owns the player from here
    if (fluid_player_add_mem(player, file.data(), file.size()) != FLUID_OK ||
        !music->Start(repeat)) {
        *error = "the MIDI file is damaged";
        return nullptr;
    }
    return music;
}

}  // namespace kel::sound
