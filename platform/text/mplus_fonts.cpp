#include "platform/text/mplus_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <map>
#include <memory>
#include <tuple>

namespace kel::text {
namespace {

constexpr const char* kDefaultDirectory = "/usr/share/fonts/X11/misc";

struct FaceFiles {
    int size;
    const char* fullWidth;  // JIS X 0208
    const char* halfWidth;  // JIS X 0201: ASCII and half-width katakana
};
constexpr FaceFiles kFaceFiles[] = {
    {12, "mplus_j12r.pcf.gz", "mplus_f12r-jisx0201.pcf.gz"},
    {10, "mplus_j10r.pcf.gz", "mplus_j10r-jisx0201.pcf.gz"},
};

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using UniqueLibrary = std::unique_ptr<FT_LibraryRec_, LibraryDeleter>;
using UniqueFace = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

struct Face {
    UniqueFace face;
    int ascent = 0;  // the font's cell top above the baseline; 0 unknown
};

struct SizeSet {
    bool tried = false;
    Face fullWidth;
    Face halfWidth;
    bool Available() const { return fullWidth.face && halfWidth.face; }
};

struct Fonts {
    std::string directory = kDefaultDirectory;
    UniqueLibrary library;
    std::map<int, SizeSet> sizes;
    // By (size, full width, code); a null picture remembers a missing glyph.
    std::map<std::tuple<int, bool, uint16_t>, Glyph> glyphs;
};

// Never destroyed: its glyph pictures must not go while the process exits.
Fonts& F() {
    static auto* fonts = new Fonts;
    return *fonts;
}

Face OpenFace(const std::string& path) {
    Fonts& fonts = F();
    FT_Face raw = nullptr;
    if (FT_New_Face(fonts.library.get(), path.c_str(), 0, &raw) != 0) return Face{};
    Face face{UniqueFace(raw)};
    // A PCF font has one charmap in its own encoding (JIS X 0208 or 0201)
    // that FreeType does not select by itself; its codes are what we look up.
    if (raw->num_charmaps < 1 || raw->num_fixed_sizes < 1 ||
        FT_Set_Charmap(raw, raw->charmaps[0]) != 0 || FT_Select_Size(raw, 0) != 0) {
        return Face{};
    }
    face.ascent = static_cast<int>((raw->size->metrics.ascender + 63) >> 6);
    BDF_PropertyRec ascent;
    if (face.ascent <= 0 && FT_Get_BDF_Property(raw, "FONT_ASCENT", &ascent) == 0) {
        if (ascent.type == BDF_PROPERTY_TYPE_INTEGER) face.ascent = ascent.u.integer;
        if (ascent.type == BDF_PROPERTY_TYPE_CARDINAL)
            face.ascent = static_cast<int>(ascent.u.cardinal);
    }
    return face;
}

SizeSet& Open(int mplusSize) {
    Fonts& fonts = F();
    SizeSet& set = fonts.sizes[mplusSize];
    if (set.tried) return set;
    set.tried = true;
    if (!fonts.library) {
        FT_Library raw = nullptr;
        if (FT_Init_FreeType(&raw) != 0) return set;
        fonts.library.reset(raw);
    }
    for (const FaceFiles& files : kFaceFiles) {
        if (files.size != mplusSize) continue;
        set.fullWidth = OpenFace(fonts.directory + "/" + files.fullWidth);
        set.halfWidth = OpenFace(fonts.directory + "/" + files.halfWidth);
    }
    return set;
}

// The bytes that JIS X 0201 gives a picture: ASCII and half-width katakana.
bool IsHalfWidthCharacter(uint16_t code) {
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA1 && code <= 0xDF);
}

// The glyph's bitmap as a picture: white ink on the black colour key.
Glyph RenderGlyph(const Face& face, uint16_t code) {
    Glyph glyph;
    FT_Face raw = face.face.get();
    FT_UInt index = FT_Get_Char_Index(raw, code);
    if (index == 0 || FT_Load_Glyph(raw, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = raw->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return glyph;  // a space: nothing to draw
    graphics::UniqueSurface pixels =
        graphics::MakeSurface(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    if (!pixels) return glyph;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) +
                                                static_cast<size_t>(y) * pixels->pitch);
        for (unsigned x = 0; x < bitmap.width; ++x) {
            bool inked = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                             ? ((row[x / 8] >> (7 - x % 8)) & 1) != 0
                             : row[x] >= 128;
            out[x] = inked ? 0x00FFFFFFu : 0u;
        }
    }
    glyph.picture = std::make_unique<graphics::Picture>(std::move(pixels), 0);
    glyph.left = raw->glyph->bitmap_left;
    // Without a known ascent the glyph's own top stands at the text's top.
    glyph.top = face.ascent > 0 ? face.ascent - raw->glyph->bitmap_top : 0;
    return glyph;
}

}  // namespace

int MplusSizeFor(int requestedSize) { return requestedSize > 0 && requestedSize <= 10 ? 10 : 12; }

int Advance(int mplusSize, const Character& character) {
    return character.fullWidth ? mplusSize : mplusSize / 2;
}

bool MplusAvailable(int mplusSize) { return Open(mplusSize).Available(); }

const Glyph* FindGlyph(int mplusSize, const Character& character) {
    SizeSet& set = Open(mplusSize);
    if (!set.Available() || character.code == 0) return nullptr;
    if (!character.fullWidth && !IsHalfWidthCharacter(character.code)) return nullptr;
    auto key = std::make_tuple(mplusSize, character.fullWidth, character.code);
    auto& glyphs = F().glyphs;
    auto found = glyphs.find(key);
    if (found == glyphs.end()) {
        const Face& face = character.fullWidth ? set.fullWidth : set.halfWidth;
        found = glyphs.emplace(key, RenderGlyph(face, character.code)).first;
    }
    return found->second.picture ? &found->second : nullptr;
}

void CloseMplusFonts() {
    Fonts& fonts = F();
    fonts.glyphs.clear();
    fonts.sizes.clear();
    fonts.library.reset();
}

void SetMplusDirectory(const std::string& directory) {
    CloseMplusFonts();
    F().directory = directory;
}

}  // namespace kel::text
