// Measures what the player hears: the game's own music, effects and battles
// mixed by the real mixer into the headless backend's captured stream, or a
// recording of the real game made with SDL's disk audio driver.
//
//   sound_levels [PART [TANK...]] every piece, every effect, the menus and a
//                                firing battle on several stages with every
//                                tank (run in a folder whose dat/ holds the
//                                built data files); PART is one of music,
//                                effects, menus or battles, TANKs (1 to 13)
//                                narrow the battles down
//   sound_levels --raw FILE [S]  a raw recording (signed 16-bit stereo at
//                                44100 Hz), in segments of S seconds (5)
//
// For each stretch of sound it prints the peak and the RMS level in dB below
// full scale, the stereo frames with a sample at full scale, the samples at
// full scale and the longest run of equal samples near full scale (a flat
// top cut by clipping).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "bench/game_start.h"
#include "bench/loudest_battle.h"
#include "data/game_data.h"
#include "data/selection.h"
#include "data/sound_by_key.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "platform/sound/mixer.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerSecond = 50;

struct Levels {
    double seconds = 0;
    double peakDb = -200;
    double rmsDb = -200;
    double loudness = -200;  // K-weighted, without gating (LUFS)
    long clippedFrames = 0;  // stereo frames with a sample at full scale
    long fullScaleSamples = 0;
    long limitedFrames = -1;  // frames the limiter turned down (-1: not known)
    int longestFlatTop = 0;   // equal samples in a row at 90 % of full scale or more
};

double Db(double ratio)
{
    return ratio > 0 ? 20 * std::log10(ratio) : -200;
}

// One second-order section of the K-weighting of loudness meters: a shelf
// that lifts what is above 1.7 kHz by 4 dB, then a high-pass at 38 Hz.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Next(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad Shelf()
{
    const double a = std::pow(10, 3.999843853973347 / 40);
    const double w = 2 * M_PI * 1681.974450955533 / kRate;
    const double alpha = std::sin(w) / (2 * 0.7071752369554196);
    const double c = std::cos(w);
    const double a0 = (a + 1) - (a - 1) * c + 2 * std::sqrt(a) * alpha;
    return Biquad{a * ((a + 1) + (a - 1) * c + 2 * std::sqrt(a) * alpha) / a0,
                  -2 * a * ((a - 1) + (a + 1) * c) / a0,
                  a * ((a + 1) + (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0,
                  2 * ((a - 1) - (a + 1) * c) / a0,
                  ((a + 1) - (a - 1) * c - 2 * std::sqrt(a) * alpha) / a0};
}

Biquad HighPass()
{
    const double w = 2 * M_PI * 38.13547087602444 / kRate;
    const double alpha = std::sin(w) / (2 * 0.5003270373238773);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    return Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Levels Measure(const int16_t* stereo, size_t frames)
{
    Levels levels;
    levels.seconds = static_cast<double>(frames) / kRate;
    if (frames == 0) return levels;
    double sumSquares = 0;
    int peak = 0;
    int run[2] = {0, 0};
    Biquad shelf[2] = {Shelf(), Shelf()};
    Biquad highPass[2] = {HighPass(), HighPass()};
    double weightedSquares = 0;
    for (size_t f = 0; f < frames; ++f) {
        bool clipped = false;
        for (int c = 0; c < 2; ++c) {
            const int v = stereo[f * 2 + c];
            const int magnitude = std::abs(v);
            peak = std::max(peak, magnitude);
            sumSquares += static_cast<double>(v) * v;
            const double weighted = highPass[c].Next(shelf[c].Next(v / 32768.0));
            weightedSquares += weighted * weighted;
            if (v >= 32767 || v <= -32768) {
                clipped = true;
                ++levels.fullScaleSamples;
            }
            if (magnitude >= 29491 && f > 0 && v == stereo[(f - 1) * 2 + c]) {
                levels.longestFlatTop = std::max(levels.longestFlatTop, ++run[c] + 1);
            } else {
                run[c] = 0;
            }
        }
        levels.clippedFrames += clipped;
    }
    levels.peakDb = Db(peak / 32768.0);
    levels.rmsDb = Db(std::sqrt(sumSquares / (2.0 * frames)) / 32768.0);
    levels.loudness =
        weightedSquares > 0 ? -0.691 + 10 * std::log10(weightedSquares / frames) : -200;
    return levels;
}

void PrintHeader()
{
    std::printf("%-34s %7s %8s %8s %6s %8s %9s %6s %8s\n", "what", "seconds", "peak dB", "RMS dB",
                "LUFS", "clipped", "at full", "flat", "limited");
}

void Print(const std::string& what, const Levels& l)
{
    std::printf("%-34s %7.1f %8.1f %8.1f %6.1f %8ld %9ld %6d %8s\n", what.c_str(), l.seconds,
                l.peakDb, l.rmsDb, l.loudness, l.clippedFrames, l.fullScaleSamples,
                l.longestFlatTop,
                l.limitedFrames < 0 ? "" : std::to_string(l.limitedFrames).c_str());
}

// ---- the game's own sound, through the headless backend ---------------------

// A fresh library with the game's assets and a device that keeps up to
// maxSeconds of what it mixed. The clock goes on from where the last one
// stopped: the frame pacing remembers the end of its last frame, and a
// clock set back would make the first frame wait for it.
bool StartWithCapture(int maxSeconds)
{
    const uint32_t now = headless::NowMs();
    headless::Reset();
    headless::SetNowMs(now);
    headless::SetAudioDevice(true, maxSeconds);
    return StartLikeTheGame(false, 0);
}

size_t CapturedFrames()
{
    return headless::CapturedAudio().size() / 2;
}

// The capture from a frame on, and how many frames the limiter turned down
// since it had turned down limitedBefore.
Levels MeasureSince(size_t fromFrame, uint64_t limitedBefore = 0)
{
    const auto& audio = headless::CapturedAudio();
    Levels l = Measure(audio.data() + fromFrame * 2, CapturedFrames() - fromFrame);
    l.limitedFrames =
        static_cast<long>(kel::sound::Mixer().limiter.LimitedFrames() - limitedBefore);
    return l;
}

// One loop of every piece, played once to its end.
void MeasurePieces(std::vector<double>* rms)
{
    for (const MusicEntry& entry : MusicTable) {
        if (!StartWithCapture(600)) std::exit(1);
        PlayMusicByKey(entry.Key, PLAY_WAIT);
        const Levels l = MeasureSince(0);
        Print(std::string("music ") + entry.File, l);
        if (entry.Key != 0x00) rms->push_back(l.rmsDb);
        EndLibrary();
    }
}

// Each effect alone: RMS over the time it sounds.
void MeasureEffects()
{
    for (const SoundEntry& entry : SoundTable) {
        if (!StartWithCapture(10)) std::exit(1);
        const size_t from = CapturedFrames();
        PlaySoundByKey(entry.Key);
        Sleep(1500);
        const auto& audio = headless::CapturedAudio();
        size_t last = from;
        for (size_t f = from; f < CapturedFrames(); ++f) {
            if (audio[f * 2] != 0 || audio[f * 2 + 1] != 0) last = f + 1;
        }
        Print(std::string("effect ") + entry.File, Measure(audio.data() + from * 2, last - from));
        EndLibrary();
    }
}

// A menu as a player goes through it: its music, the cursor moving every
// 20 frames and now and then a choice confirmed.
Levels MeasureMenu(int musicKey, int seconds, const int* confirmKeys, int confirmCount)
{
    if (!StartWithCapture(seconds + 5)) std::exit(1);
    PlayMusicByKey(musicKey, PLAY_LOOP);
    const size_t from = CapturedFrames();
    const uint64_t limited = kel::sound::Mixer().limiter.LimitedFrames();
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
        if (frame % 20 == 10) PlaySoundByKey(0x01);
        if (confirmCount > 0 && frame % 150 == 149)
            PlaySoundByKey(confirmKeys[(frame / 150) % confirmCount]);
        EndFrame();
    }
    const Levels l = MeasureSince(from, limited);
    EndLibrary();
    return l;
}

// How much of the effects' sound in a stretch each effect made: every play
// sounds until its end or until it is played again.
std::string EffectShares(size_t fromEvent)
{
    std::map<std::string, std::vector<int>> plays;
    const auto& log = headless::Log();
    for (size_t i = fromEvent; i < log.size(); ++i) {
        if (log[i].kind == "sound") plays[log[i].detail].push_back(log[i].frame);
    }
    std::vector<std::pair<double, std::string>> energies;
    double total = 0;
    for (const auto& effect : kel::sound::Mixer().effects) {
        const auto found = plays.find(effect->path);
        if (found == plays.end()) continue;
        const std::vector<int>& frames = found->second;
        const size_t length = effect->samples.size() / 2;
        std::vector<double> partial(length + 1, 0);
        for (size_t f = 0; f < length; ++f) {
            const double l = effect->samples[2 * f], r = effect->samples[2 * f + 1];
            partial[f + 1] = partial[f] + l * l + r * r;
        }
        double energy = 0;
        for (size_t k = 0; k < frames.size(); ++k) {
            size_t sounding = length;
            if (k + 1 < frames.size())
                sounding = std::min<size_t>(length,
                                            (frames[k + 1] - frames[k]) * kRate / kFramesPerSecond);
            energy += partial[sounding];
        }
        total += energy;
        const std::string name = effect->path.substr(effect->path.find_last_of('\\') + 1);
        energies.emplace_back(energy, name + " x" + std::to_string(frames.size()));
    }
    std::sort(energies.rbegin(), energies.rend());
    std::string text;
    for (size_t i = 0; i < energies.size() && i < 5; ++i) {
        char share[96];
        std::snprintf(share, sizeof share, "%s%s %.0f%%", i ? ", " : "", energies[i].second.c_str(),
                      100 * energies[i].first / total);
        text += share;
    }
    return text;
}

// seconds of a battle at its loudest on a stage.
Levels MeasureBattle(int stage, int tank, int seconds, std::string* shares)
{
    if (!StartWithCapture(seconds + 5)) std::exit(1);
    const size_t from = CapturedFrames();
    const size_t fromEvent = headless::Log().size();
    const uint64_t limited = kel::sound::Mixer().limiter.LimitedFrames();
    PlayLoudestBattle(stage, tank, seconds * kFramesPerSecond);
    *shares = EffectShares(fromEvent);
    const Levels l = MeasureSince(from, limited);
    EndLibrary();
    return l;
}

void MeasureMusicPart()
{
    PrintHeader();
    std::vector<double> pieces;
    MeasurePieces(&pieces);
    std::printf("music RMS spread (without the start-up piece): %.1f dB\n\n",
                *std::max_element(pieces.begin(), pieces.end()) -
                    *std::min_element(pieces.begin(), pieces.end()));
}

void MeasureEffectsPart()
{
    PrintHeader();
    MeasureEffects();
    std::printf("\n");
}

double MeasureMenusPart()
{
    PrintHeader();
    const int mapKeys[] = {0x03};
    const int briefingKeys[] = {0x02, 0x02, 0x03};
    const Levels title = MeasureMenu(0x01, 20, nullptr, 0);
    const Levels map = MeasureMenu(0x01, 15, mapKeys, 1);
    const Levels briefing = MeasureMenu(0x02, 15, briefingKeys, 3);
    Print("title", title);
    Print("map, cursor and choice", map);
    Print("briefing and tank selection", briefing);
    std::printf("\n");
    return std::max({title.rmsDb, map.rmsDb, briefing.rmsDb});
}

double MeasureBattlesPart(const std::vector<int>& tanks)
{
    PrintHeader();
    constexpr int kBattleSeconds = 15;
    double loudestBattle = -200;
    long clipped = 0;
    long fullScale = 0;
    long limitedFrames = 0;
    int flat = 0;
    for (int stage : {0, 1, 2, 3, 7, 11, 12}) {
        Levels worst;
        int worstTank = 0;
        int loudestTank = 0;
        double loudest = -200;
        std::string loudestShares;
        std::vector<double> all;
        for (int tank : tanks) {
            std::string shares;
            const Levels l = MeasureBattle(stage, tank, kBattleSeconds, &shares);
            clipped += l.clippedFrames;
            fullScale += l.fullScaleSamples;
            limitedFrames += l.limitedFrames;
            flat = std::max(flat, l.longestFlatTop);
            if (l.clippedFrames > worst.clippedFrames ||
                (l.clippedFrames == worst.clippedFrames && l.rmsDb > worst.rmsDb)) {
                worst = l;
                worstTank = tank;
            }
            all.push_back(l.rmsDb);
            if (l.rmsDb > loudest) {
                loudest = l.rmsDb;
                loudestTank = tank;
                loudestShares = shares;
            }
        }
        Print("stage " + std::to_string(stage + 1) + ", most clipped: tank " +
                  std::to_string(worstTank + 1),
              worst);
        std::printf("%-34s %25.1f\n",
                    ("stage " + std::to_string(stage + 1) + ", loudest: tank " +
                     std::to_string(loudestTank + 1))
                        .c_str(),
                    loudest);
        std::sort(all.begin(), all.end());
        std::printf("%-34s %25.1f\n",
                    ("stage " + std::to_string(stage + 1) + ", median of the tanks").c_str(),
                    all[all.size() / 2]);
        std::printf("    effects of the loudest: %s\n", loudestShares.c_str());
        loudestBattle = std::max(loudestBattle, loudest);
    }
    std::printf(
        "every battle (7 stages x %zu tanks x %d s): %ld clipped frames, %ld samples at full scale, "
        "longest flat top %d, %ld frames turned down by the limiter\n",
        tanks.size(), kBattleSeconds, clipped, fullScale, flat, limitedFrames);
    return loudestBattle;
}

int MeasureGame(const std::string& part, const std::vector<int>& tanks)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (part.empty() || part == "music") MeasureMusicPart();
    if (part.empty() || part == "effects") MeasureEffectsPart();
    double menus = -200;
    double battles = -200;
    if (part.empty() || part == "menus") menus = MeasureMenusPart();
    if (part.empty() || part == "battles") battles = MeasureBattlesPart(tanks);
    if (part.empty()) {
        std::printf("loudest battle RMS %.1f dB against the loudest menu %.1f dB: %+.1f dB\n",
                    battles, menus, battles - menus);
    }
    return 0;
}

// ---- a recording of the real game ---------------------------------------------

int MeasureRecording(const char* path, double segmentSeconds)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> stereo(bytes.size() / sizeof(int16_t) / 2 * 2);
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(int16_t));
    const size_t frames = stereo.size() / 2;
    const size_t segment = std::max<size_t>(1, static_cast<size_t>(segmentSeconds * kRate));
    PrintHeader();
    for (size_t from = 0; from < frames; from += segment) {
        const size_t count = std::min(segment, frames - from);
        char label[64];
        std::snprintf(label, sizeof label, "%.1f s to %.1f s", static_cast<double>(from) / kRate,
                      static_cast<double>(from + count) / kRate);
        Print(label, Measure(stereo.data() + from * 2, count));
    }
    Print("whole recording", Measure(stereo.data(), frames));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--raw") == 0) {
        return MeasureRecording(argv[2], argc >= 4 ? std::atof(argv[3]) : 5.0);
    }
    const std::string part = argc >= 2 ? argv[1] : "";
    std::vector<int> tanks;
    for (int i = 2; i < argc; ++i) tanks.push_back(std::atoi(argv[i]) - 1);
    if (tanks.empty()) {
        for (int tank = 0; tank < TANK_COUNT; ++tank) tanks.push_back(tank);
    }
    return MeasureGame(part, tanks);
}
