// What a crowded battle frame costs against what its pixels cost, in one
// run, in the standard and the enlarged mode:
//   - the game's frame: the rules, the battle picture and the frame end
//     step with its present, as the battle loop runs them;
//   - a plain loop doing the same blits: the frame's draws, recorded from
//     the game as it draws, replayed by straightforward loops into a 32-bit
//     buffer, then the buffer copied out once (standard) or doubled by a
//     plain 2x loop (enlarged), as any present must;
//   - the present alone: the frame end step's flip, or its 2x stretch onto
//     the front screen and the backend's copy, timed inside those frames;
//   - memcpy of the presented frame's pixels.
// The machine is shared, so the four are timed in interleaved rounds and
// the medians are reported, with the ratios the goals are set in.
#include <benchmark/benchmark.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_picture.h"
#include "battle/battle_state.h"
#include "battle/battle_steps.h"
#include "frame/frame.h"
#include "frame/frame_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/graphics/graphic_table.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"
#include "platform/text/mplus_fonts.h"
#include "platform/text/shift_jis_characters.h"

#include "bench/crowded_battle.h"
#include "bench/game_start.h"
#include "bench/heap_counting.h"

// ---- the game's draws, recorded as it makes them -------------------------------
// The benchmark is linked with --wrap for these calls (see CMakeLists.txt):
// the game's calls come here first and go on to the layer unchanged.
// The layer's calls are C++ functions, so the wrapped names are the mangled ones.
int RealDrawGraph(int, int, int, int) asm("__real__Z9DrawGraphiiii");
// The asm labels are C++ mangled names: 16 is the length of DrawStretchGraph and the six i's are
// its six int parameters. If a signature in the layer changes, its label here, the matching wrap
// label and the linker option must change with it.
int RealDrawStretchGraph(int, int, int, int, int, int) asm("__real__Z16DrawStretchGraphiiiiii");
int RealDrawBox(int, int, int, int, unsigned int, int) asm("__real__Z7DrawBoxiiiiji");
int RealDrawString(int, int, const char*, unsigned int,
                   unsigned int) asm("__real__Z10DrawStringiiPKcjj");
int RealDrawFormatString(int, int, unsigned int, const char*,
                         ...) asm("__real__Z16DrawFormatStringiijPKcz");
int RealDrawStringToHandle(int, int, const char*, unsigned int, int, unsigned int,
                           int) asm("__real__Z18DrawStringToHandleiiPKcjiji");
int RealSetDrawBlendMode(int, int) asm("__real__Z16SetDrawBlendModeii");
int RealSetDefaultFontSize(int) asm("__real__Z18SetDefaultFontSizei");
int RealFlipScreen() asm("__real__Z10FlipScreenv");
int RealSetDrawScreen(int) asm("__real__Z13SetDrawScreeni");

// With --wrap, the linker sends the game's reference to the plain name to the __wrap_ symbol, and
// __real_ to the layer's own function. A wrapper must therefore call the Real name; calling the
// plain one would lead back to itself.
int WrapDrawGraph(int, int, int, int) asm("__wrap__Z9DrawGraphiiii");
int WrapDrawStretchGraph(int, int, int, int, int, int) asm("__wrap__Z16DrawStretchGraphiiiiii");
int WrapDrawBox(int, int, int, int, unsigned int, int) asm("__wrap__Z7DrawBoxiiiiji");
int WrapDrawString(int, int, const char*, unsigned int,
                   unsigned int) asm("__wrap__Z10DrawStringiiPKcjj");
int WrapDrawFormatString(int, int, unsigned int, const char*,
                         ...) asm("__wrap__Z16DrawFormatStringiijPKcz");
int WrapDrawStringToHandle(int, int, const char*, unsigned int, int, unsigned int,
                           int) asm("__wrap__Z18DrawStringToHandleiiPKcjiji");
int WrapSetDrawBlendMode(int, int) asm("__wrap__Z16SetDrawBlendModeii");
int WrapSetDefaultFontSize(int) asm("__wrap__Z18SetDefaultFontSizei");
int WrapFlipScreen() asm("__wrap__Z10FlipScreenv");
int WrapSetDrawScreen(int) asm("__wrap__Z13SetDrawScreeni");

namespace {

// Declared ahead of its definition because the wrappers time with it.
double Now();

// Seconds the frame end step spends presenting: the flip, or the enlarged
// modes' stretch onto the front screen and the turn back to the work
// screen that shows it.
double g_presentSeconds = 0;

enum class Op { Graph, Stretch, Box, Text };

// One recorded call; op decides which fields count. Graph uses x1, y1 and handle, and takes its
// size from the graphic. Stretch and Box use both corners, with x2 and y2 exclusive, so 0 to 320
// covers 320 columns. Text uses x1, y1, colour, fontSize and text.
struct Draw {
    Op op;
    int x1, y1, x2, y2;
    int handle;
    bool keyed;
    unsigned int colour;
    int alpha;  // 255: not blended
    int fontSize;
    char text[1024];
};

// A fixed table, so that recording needs no heap. Once it is full, Record returns null: further
// draws still reach the layer but are missing from the replay.
constexpr int kMaxDraws = 2048;
Draw g_draws[kMaxDraws];
int g_drawCount = 0;
bool g_recording = false;
// Copies of the layer's current blend and font size. They are followed even while nothing is
// recorded, because a mode set before the recorded frame still applies inside it.
int g_alpha = 255;
int g_fontSize = 12;

// Hands out the next entry with the current blend and font size filled in, or null when not
// recording or when the table is full. Callers test the pointer and go on to the real call either
// way.
Draw* Record(Op op)
{
    if (!g_recording || g_drawCount == kMaxDraws) return nullptr;
    Draw* draw = &g_draws[g_drawCount++];
    draw->op = op;
    draw->alpha = g_alpha;
    draw->fontSize = g_fontSize;
    draw->text[0] = 0;
    return draw;
}

void RecordText(int x, int y, const char* text, unsigned int colour, int fontSize)
{
    if (Draw* draw = Record(Op::Text)) {
        draw->x1 = x;
        draw->y1 = y;
        draw->colour = colour;
        draw->fontSize = fontSize;
        snprintf(draw->text, sizeof draw->text, "%s", text);
    }
}

}  // namespace

int WrapDrawGraph(int x, int y, int handle, int transFlag)
{
    if (Draw* draw = Record(Op::Graph))
        *draw = Draw{Op::Graph, x, y, 0, 0, handle, transFlag != 0, 0, g_alpha, 0, {}};
    return RealDrawGraph(x, y, handle, transFlag);
}

int WrapDrawStretchGraph(int x1, int y1, int x2, int y2, int handle, int transFlag)
{
    // The enlarged modes' stretch onto the front screen is the present,
    // which the plain loop makes its own way.
    if (handle == WorkScreen) {
        // Only the time is taken here, with no entry recorded: PlainFrame ends with its own
        // doubling, so replaying this stretch as well would count the present twice.
        double start = Now();
        int result = RealDrawStretchGraph(x1, y1, x2, y2, handle, transFlag);
        g_presentSeconds += Now() - start;
        return result;
    }
    if (Draw* draw = Record(Op::Stretch))
        *draw = Draw{Op::Stretch, x1, y1, x2, y2, handle, transFlag != 0, 0, g_alpha, 0, {}};
    return RealDrawStretchGraph(x1, y1, x2, y2, handle, transFlag);
}

// Adds to the same total as the stretch and SetDrawScreen wrappers. The total also grows during
// warm-up, which is why each round starts by setting it to zero.
int WrapFlipScreen()
{
    double start = Now();
    int result = RealFlipScreen();
    g_presentSeconds += Now() - start;
    return result;
}

int WrapSetDrawScreen(int screen)
{
    double start = Now();
    int result = RealSetDrawScreen(screen);
    g_presentSeconds += Now() - start;
    return result;
}

int WrapDrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag)
{
    if (Draw* draw = Record(Op::Box))
        *draw = Draw{Op::Box, x1, y1, x2, y2, 0, false, colour, g_alpha, 0, {}};
    return RealDrawBox(x1, y1, x2, y2, colour, fillFlag);
}

int WrapDrawString(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour)
{
    RecordText(x, y, text, colour, g_fontSize);
    return RealDrawString(x, y, text, colour, edgeColour);
}

// A variadic call cannot hand its arguments on to another one, so the text is formatted here and
// passed on through "%s". That also keeps a percent sign in the finished text from being read as a
// format again.
int WrapDrawFormatString(int x, int y, unsigned int colour, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    RecordText(x, y, text, colour, g_fontSize);
    return RealDrawFormatString(x, y, colour, "%s", text);
}

int WrapDrawStringToHandle(int x, int y, const char* text, unsigned int colour, int fontHandle,
                           unsigned int edgeColour, int verticalFlag)
{
    // The only font made by handle is the overlay's, at size 12.
    RecordText(x, y, text, colour, 12);
    return RealDrawStringToHandle(x, y, text, colour, fontHandle, edgeColour, verticalFlag);
}

int WrapSetDrawBlendMode(int blendMode, int param)
{
    // Only alpha blending is followed; a draw under another mode is replayed as opaque. A param of
    // 128 is kept as 128, and 300 becomes 255, which selects the unblended paths.
    g_alpha = blendMode == BLEND_ALPHA ? std::clamp(param, 0, 255) : 255;
    return RealSetDrawBlendMode(blendMode, param);
}

int WrapSetDefaultFontSize(int size)
{
    g_fontSize = size;
    return RealSetDefaultFontSize(size);
}

namespace {

// ---- the plain loop ---------------------------------------------------------------

constexpr int kWidth = 320;
constexpr int kHeight = 240;
alignas(64) uint32_t g_plain[kWidth * kHeight];
// Sized for the enlarged mode; the standard mode fills only the first 320 * 240 entries.
alignas(64) uint32_t g_plainOut[640 * 480];

// A view into a graphic's surface. It owns nothing and must not be used after the graphic is
// deleted.
struct Source {
    const uint32_t* pixels;
    int pitch;  // in pixels
    int w, h;
    uint32_t key;
};

// A graphic may be just an area of a larger picture, so the pointer is moved to the area's first
// pixel while the pitch stays that of the whole surface. With a pitch of 2560 bytes, or 640
// pixels, an area at (32, 16) starts 16 * 640 + 32 = 10272 pixels in. An unknown handle gives null
// pixels, which PlainCopy skips.
Source SourceOf(int handle)
{
    kel::graphics::Graphic* graphic = kel::graphics::FindGraphic(handle);
    if (!graphic) return Source{nullptr, 0, 0, 0, 0};
    SDL_Surface* surface = graphic->picture->pixels.get();
    int pitch = surface->pitch / 4;
    const uint32_t* pixels =
        static_cast<const uint32_t*>(surface->pixels) + graphic->area.y * pitch + graphic->area.x;
    return Source{pixels, pitch, graphic->area.w, graphic->area.h, graphic->picture->colourKey};
}

// Blends the three low bytes one at a time and drops the top byte. For a source of 200 over 100 at
// alpha 128, 100 * 128 / 255 gives 50 and the result is 150. The division rounds towards zero in
// both directions, so a channel never leaves the range between its two inputs and cannot spill
// into its neighbour.
inline uint32_t Mix(uint32_t src, uint32_t dst, int alpha)
{
    if (alpha == 255) return src & 0xFFFFFF;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int s = (src >> shift) & 0xFF;
        int d = (dst >> shift) & 0xFF;
        out |= static_cast<uint32_t>(d + (s - d) * alpha / 255) << shift;
    }
    return out;
}

// The source drawn into (dx, dy, dw, dh), nearest-neighbour when the sizes
// differ, clipped to the buffer.
void PlainCopy(const Source& s, int dx, int dy, int dw, int dh, bool keyed, int alpha)
{
    // Also keeps the step divisions below from dividing by zero.
    if (!s.pixels || dw <= 0 || dh <= 0) return;
    const int x0 = std::max(dx, 0), x1 = std::min(dx + dw, kWidth);
    const int y0 = std::max(dy, 0), y1 = std::min(dy + dh, kHeight);
    if (x0 >= x1 || y0 >= y1) return;
    // Source steps in 16.16 fixed point; starting half a step in samples the middle of each target
    // pixel. Stretching 16 columns to 32 gives a step of 32768: target columns 0 and 1 read source
    // column 0, column 2 reads 1, and column 31 reads 15, still inside the source.
    const int stepX = (s.w << 16) / dw;
    const int stepY = (s.h << 16) / dh;
    const bool scaled = dw != s.w || dh != s.h;
    // The source column for each visible target column is worked out once and reused for every
    // row. Clipping limits the count to kWidth, so the table cannot overflow.
    static int columns[kWidth];
    for (int x = x0; x < x1; x++)
        columns[x - x0] = scaled ? (stepX / 2 + (x - dx) * stepX) >> 16 : x - dx;
    const int n = x1 - x0;
    for (int y = y0; y < y1; y++) {
        const int sy = scaled ? (stepY / 2 + (y - dy) * stepY) >> 16 : y - dy;
        const uint32_t* row = s.pixels + sy * s.pitch;
        uint32_t* out = g_plain + y * kWidth + x0;
        // Whole rows can be copied only when no pixel is skipped, blended or resampled. The offset
        // x0 - dx passes over source columns cut off at the left edge.
        if (!keyed && alpha == 255 && !scaled) {
            memcpy(out, row + (x0 - dx), n * sizeof(uint32_t));
        } else if (alpha == 255) {
            for (int i = 0; i < n; i++) {
                uint32_t pixel = row[columns[i]];
                // The key is compared without the pixel's top byte, so whatever that byte holds
                // does not affect transparency.
                if (!keyed || (pixel & 0xFFFFFF) != s.key) out[i] = pixel;
            }
        } else {
            for (int i = 0; i < n; i++) {
                uint32_t pixel = row[columns[i]];
                if (!keyed || (pixel & 0xFFFFFF) != s.key) out[i] = Mix(pixel, out[i], alpha);
            }
        }
    }
}

void PlainBox(const Draw& d)
{
    const int x0 = std::max(d.x1, 0), x1 = std::min(d.x2, kWidth);
    const int y0 = std::max(d.y1, 0), y1 = std::min(d.y2, kHeight);
    for (int y = y0; y < y1; y++) {
        uint32_t* out = g_plain + y * kWidth;
        if (d.alpha == 255) {
            std::fill(out + x0, out + x1, d.colour);
        } else {
            for (int x = x0; x < x1; x++) out[x] = Mix(d.colour, out[x], d.alpha);
        }
    }
}

// Walks the string with a pen position, as the bytes of a character can be more than one. Each
// glyph is placed by its own left and top offsets from the pen and the line's y, then clipped to
// the buffer.
void PlainText(const Draw& d)
{
    const int size = kel::text::MplusSizeFor(d.fontSize);
    int penX = d.x1;
    for (const char* at = d.text; *at;) {
        kel::text::Character character = kel::text::NextCharacter(at);
        if (const kel::text::Glyph* glyph = kel::text::FindGlyph(size, character)) {
            SDL_Surface* surface = glyph->picture->pixels.get();
            const int gx = penX + glyph->left;
            const int gy = d.y1 + glyph->top;
            for (int y = std::max(gy, 0); y < std::min(gy + surface->h, kHeight); y++) {
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(surface->pixels) + (y - gy) * surface->pitch);
                uint32_t* out = g_plain + y * kWidth;
                for (int x = std::max(gx, 0); x < std::min(gx + surface->w, kWidth); x++) {
                    // The glyph serves as a mask: a pixel with any colour is ink and takes the
                    // draw's colour, not its own.
                    if (row[x - gx] & 0xFFFFFF) out[x] = Mix(d.colour, out[x], d.alpha);
                }
            }
        }
        // The pen moves on even when no glyph was found, so the rest of the line keeps its place.
        penX += kel::text::Advance(size, character);
        at += character.bytes;
    }
}

// Replays the draws in recorded order, since later ones cover or blend with earlier ones, and then
// makes the plain present. The buffer is not cleared first, so pixels that no draw covers keep the
// previous replay's values.
void PlainFrame(bool enlarged)
{
    for (int i = 0; i < g_drawCount; i++) {
        const Draw& d = g_draws[i];
        switch (d.op) {
        case Op::Graph: {
            Source s = SourceOf(d.handle);
            PlainCopy(s, d.x1, d.y1, s.w, s.h, d.keyed, d.alpha);
            break;
        }
        case Op::Stretch:
            PlainCopy(SourceOf(d.handle), d.x1, d.y1, d.x2 - d.x1, d.y2 - d.y1, d.keyed, d.alpha);
            break;
        case Op::Box: PlainBox(d); break;
        case Op::Text: PlainText(d); break;
        }
    }
    if (!enlarged) {
        memcpy(g_plainOut, g_plain, sizeof g_plain);
        return;
    }
    // Each pixel becomes a 2x2 block: the row is widened once and then copied to the row below.
    // Row 3 is written from 6 * 640 = 3840 and copied to 4480.
    for (int y = 0; y < kHeight; y++) {
        const uint32_t* in = g_plain + y * kWidth;
        uint32_t* out = g_plainOut + 2 * y * 640;
        for (int x = 0; x < kWidth; x++) out[2 * x] = out[2 * x + 1] = in[x];
        memcpy(out + 640, out, 640 * sizeof(uint32_t));
    }
}

// ---- the game's frame ---------------------------------------------------------------

double Now()
{
    // The monotonic clock is not moved by changes to the system time, so differences between two
    // readings hold.
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Counts caption events from the library's log. The timed rounds compare it before and after a
// frame to tell whether that frame changed the caption.
long g_captions = 0;
void CountCaptions(const std::string& kind, const std::string&)
{
    if (kind == "caption") g_captions++;
}

// One turn of the battle as it is timed: the scene is restored before the rules run, so that
// frames keep comparable work, and the counter moves on only after the picture for its current
// value is drawn and presented.
void GameFrame()
{
    RestoreCrowdedBattle();
    StepBattle();
    DrawBattlePicture(BattleFrame);
    EndFrame();
    BattleFrame = (BattleFrame + 1) % BATTLE_FRAME_WRAP;
}

// Takes its own copy, so the caller's samples keep their order. It needs at least one value; with
// the 61 rounds used here, index 30 has 30 samples on either side.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Starts the library, warms the scene up, records one frame, and then times the game, the plain
// loop and memcpy in turn within each round. Slow spells of the machine thus fall on all of them
// alike, and the medians drop the outliers. The present is measured inside the game's frames, so
// its time is a part of frame_us and not an addition to it.
void BM_CrowdedFrameCost(benchmark::State& state)
{
    const bool enlarged = state.range(0) != 0;
    state.SetLabel(enlarged ? "enlarged 640x480" : "standard 320x240");
    headless::Reset();
    // Made by the first run and shared by the next, since the process stays in this folder and the
    // dat link in it can be created only once.
    static std::string dir;
    if (dir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmaris-bench-cost-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        dir = pattern;
        std::filesystem::current_path(dir);
        std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, "dat");
    }
    if (!StartLikeTheGame(enlarged, 1)) {
        state.SkipWithError("the library or the data files could not be started");
        return;
    }
    kel::eventlog::SetSink(&CountCaptions);
    BuildCrowdedBattle();
    BattleBackground = LoadGraphFile(".\\dat\\GRback6.dat");
    // Fonts, glyphs, the caption and the renderer's buffers are made on
    // first use; two seconds of frames make them all.
    for (int n = 0; n < 100; n++) GameFrame();

    // Exactly one frame is recorded, after the warm-up, and the plain loop replays that same list
    // each time. With recording off again, the timed game frames add no entries to it.
    g_drawCount = 0;
    g_recording = true;
    GameFrame();
    g_recording = false;
    int graphs = 0, stretches = 0, boxes = 0, glyphs = 0;
    for (int i = 0; i < g_drawCount; i++) {
        const Draw& d = g_draws[i];
        graphs += d.op == Op::Graph;
        stretches += d.op == Op::Stretch;
        boxes += d.op == Op::Box;
        if (d.op == Op::Text) {
            for (const char* at = d.text; *at;) {
                kel::text::Character character = kel::text::NextCharacter(at);
                // Spaces are left out because they put no ink on the screen.
                glyphs += character.code != ' ';
                at += character.bytes;
            }
        }
    }

    // The size of the presented frame, not of the drawn one: enlarged, memcpy moves 307200 pixels
    // of 4 bytes, four times the standard amount.
    const int pixels = enlarged ? 640 * 480 : 320 * 240;
    std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
    constexpr int kRounds = 61;
    constexpr int kFramesPerRound = 20;
    std::vector<double> game, plain, present, copy;
    long steadyAllocations = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; round++) {
            g_presentSeconds = 0;
            double start = Now();
            for (int n = 0; n < kFramesPerRound; n++) {
                long before = g_allocations.load();
                long captions = g_captions;
                GameFrame();
                // A frame that changed the caption is left out, as the heap use that comes with a
                // new caption is not part of a steady frame.
                if (g_captions == captions) steadyAllocations += g_allocations.load() - before;
            }
            game.push_back((Now() - start) / kFramesPerRound);
            present.push_back(g_presentSeconds / kFramesPerRound);

            start = Now();
            for (int n = 0; n < kFramesPerRound; n++) {
                PlainFrame(enlarged);
                // Nothing reads the output buffer, so without these two calls the compiler could
                // drop the work being timed.
                benchmark::DoNotOptimize(g_plainOut);
                benchmark::ClobberMemory();
            }
            plain.push_back((Now() - start) / kFramesPerRound);

            start = Now();
            for (int n = 0; n < kFramesPerRound; n++) {
                // Changes the source before each copy, so that no copy merely repeats the one
                // before.
                from[n] = n;
                memcpy(to.data(), from.data(), pixels * sizeof(uint32_t));
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            copy.push_back((Now() - start) / kFramesPerRound);
        }
    }
    const double gameUs = Median(game) * 1e6;
    const double plainUs = Median(plain) * 1e6;
    const double presentUs = Median(present) * 1e6;
    const double copyUs = Median(copy) * 1e6;
    state.counters["frame_us"] = gameUs;
    state.counters["plain_loop_us"] = plainUs;
    state.counters["present_us"] = presentUs;
    state.counters["memcpy_us"] = copyUs;
    // Ratios compare more steadily across machines than times do: 2.0 here means the game's frame
    // takes twice as long as the same blits in plain loops.
    state.counters["frame_per_plain"] = gameUs / plainUs;
    state.counters["present_per_memcpy"] = presentUs / copyUs;
    state.counters["allocs_per_frame"] =
        static_cast<double>(steadyAllocations) / (kRounds * kFramesPerRound);
    state.counters["graphs"] = graphs;
    state.counters["stretches"] = stretches;
    state.counters["boxes"] = boxes;
    state.counters["glyphs"] = glyphs;
    // The sink is taken out before the library ends, so its closing events no longer reach the
    // counter.
    kel::eventlog::SetSink(nullptr);
    DeleteGraph(BattleBackground, 0);
    EndLibrary();
    // Reported last, so that the graphic and the library are released even when the run fails.
    if (steadyAllocations != 0) state.SkipWithError("a steady battle frame allocated heap memory");
}

}  // namespace

// One iteration is enough because the function repeats its own rounds. The time column therefore
// covers all rounds of all the measurements together; the figures to read are the counters.
BENCHMARK(BM_CrowdedFrameCost)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
