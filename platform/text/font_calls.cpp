// Font handles, the default font and the string drawing calls.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/library/event_log.h"
#include "platform/library/shift_jis.h"
#include "platform/platform.h"
#include "platform/text/fonts.h"
#include "platform/text/mplus_fonts.h"
#include "platform/text/shift_jis_characters.h"
#include "platform/text/string_drawing.h"

namespace kel::text {
namespace {

// "ＭＳ ゴシック" in Shift-JIS, as the game passes it; the M+ fonts stand in
// for it. These sources are UTF-8, so the bytes are spelled out.
constexpr const char kMsGothic[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";

// What the library starts with before the game sets its default font.
constexpr int kStartSize = 12;

struct FontSettings {
    std::string face;  // Shift-JIS; empty: the library's default face
    int size = kStartSize;
    int thickness = 0;
    int fontType = FONTTYPE_NORMAL;
};

struct FontState {
    FontSettings defaultFont;
    std::unordered_map<int, FontSettings> handles;
    int nextHandle = 1;
    bool unusableLogged = false;
};

FontState& S() {
    static auto* state = new FontState;
    return *state;
}

bool IsMplusFace(const std::string& face) { return face.empty() || face == kMsGothic; }

// The M+ size a font draws with, or 0 when it cannot be drawn.
int UsableSize(const FontSettings& font) {
    if (!IsMplusFace(font.face)) return 0;
    int size = MplusSizeFor(font.size);
    return MplusAvailable(size) ? size : 0;
}

void LogUnusableOnce(const FontSettings& font) {
    FontState& state = S();
    if (state.unusableLogged) return;
    state.unusableLogged = true;
    eventlog::AppLog(IsMplusFace(font.face)
                         ? "Text cannot be drawn: the M+ font files are missing"
                         : "Text cannot be drawn: the font face is not available");
}

int DrawWith(const FontSettings& font, int x, int y, const char* text, unsigned int colour) {
    if (!text) return -1;
    int size = UsableSize(font);
    if (size == 0) {
        LogUnusableOnce(font);
        return -1;
    }
    // The plain font type has no edge, and a bitmap font has one weight:
    // the edge colour and the thickness change nothing.
    DrawMplusString(x, y, text, colour, size);
    return 0;
}

}  // namespace

void ShutdownFonts() {
    S() = FontState{};
    CloseMplusFonts();
}

}  // namespace kel::text

using namespace kel::text;

int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int /*charSet*/,
                       int /*edgeSize*/, int /*italic*/) {
    FontSettings font{face ? face : "", size, thickness, fontType};
    if (UsableSize(font) == 0) return -1;
    FontState& state = S();
    int handle = state.nextHandle++;
    state.handles.emplace(handle, font);
    return handle;
}

int SetDefaultFontFace(const char* face, int /*charSet*/) {
    S().defaultFont.face = face ? face : "";
    return 0;
}

int SetDefaultFontSize(int size) {
    S().defaultFont.size = size;
    return 0;
}

int SetDefaultFontThickness(int thickness) {
    S().defaultFont.thickness = thickness;
    return 0;
}

int SetDefaultFontType(int fontType) {
    S().defaultFont.fontType = fontType;
    return 0;
}

int DrawString(int x, int y, const char* text, unsigned int colour, unsigned int /*edgeColour*/) {
    return DrawWith(S().defaultFont, x, y, text, colour);
}

int DrawFormatString(int x, int y, unsigned int colour, const char* format, ...) {
    if (!format) return -1;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0) return -1;
    if (static_cast<size_t>(length) >= sizeof text) {
        // Cut off: do not leave the first byte of a character at the end.
        size_t end = 0;
        while (text[end] != '\0') {
            Character character = NextCharacter(text + end);
            if (character.bytes == 1 &&
                kel::library::IsLeadByte(static_cast<unsigned char>(text[end]))) {
                text[end] = '\0';
                break;
            }
            end += character.bytes;
        }
    }
    return DrawWith(S().defaultFont, x, y, text, colour);
}

int DrawStringToHandle(int x, int y, const char* text, unsigned int colour, int fontHandle,
                       unsigned int /*edgeColour*/, int /*verticalFlag*/) {
    auto found = S().handles.find(fontHandle);
    if (found == S().handles.end()) return -1;
    return DrawWith(found->second, x, y, text, colour);
}
