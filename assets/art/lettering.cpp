/*
 * Turns UTF-8 text into a small picture by way of EUC-JP, whose bytes tell which font a character
 * comes from: below 0x80 the half-width face, otherwise a pair of bytes for the full-width face.
 * Letter measures the text, then walks it again and has DrawGlyph copy the glyph bits in. The
 * faces live in one file-wide Lettering, so OpenLettering must succeed before Letter is called,
 * and CloseLettering ends their use.
 */
#include "assets/art/lettering.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#ifndef KELMARIS_ART_FONT_DIR
#define KELMARIS_ART_FONT_DIR "/usr/share/fonts/X11/misc"
#endif

namespace art {
namespace {

struct FontSet {
    FT_Face halfWidth = nullptr;  // ISO 8859-1 cells
    FT_Face fullWidth = nullptr;  // JIS X 0208 cells, indexed by the JIS code
};

struct Lettering {
    FT_Library library = nullptr;
    FontSet small;
    FontSet large;
};

std::unique_ptr<Lettering> lettering;

bool OpenFace(const char* file, FT_Face* face)
{
    std::string path = std::string(KELMARIS_ART_FONT_DIR) + "/" + file;
    if (FT_New_Face(lettering->library, path.c_str(), 0, face) != 0) {
        std::fprintf(stderr, "cannot open the font %s\n", path.c_str());
        return false;
    }
    // FreeType selects a charmap by itself only if it is a Unicode one; a face without one would
    // be left with no map and find no glyphs.
    if ((*face)->num_charmaps > 0) {
        FT_Set_Charmap(*face, (*face)->charmaps[0]);
    }
    // DrawGlyph reads the ascender from the selected size, so a bitmap strike has to be chosen
    // here.
    if ((*face)->num_fixed_sizes > 0) {
        FT_Select_Size(*face, 0);
    }
    return true;
}

// The text as EUC-JP, whose two-byte characters are JIS codes with the high
// bits set: the index the JIS X 0208 bitmap fonts use.
std::string ToEucJp(std::string_view utf8)
{
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string in(utf8);
    // Twice the input is ample: a three-byte kanji shrinks to two bytes and ASCII stays at one.
    std::string out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

void DrawGlyph(Image& image, FT_Face face, unsigned code, int x, Colour ink)
{
    int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 means the font lacks the character; its cell stays blank, while Letter still moves
    // on by the usual width.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (unsigned row = 0; row < bitmap.rows; row++) {
        const unsigned char* bits = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; col++) {
            // Mono rows hold eight pixels a byte, the leftmost in the top bit: column 10 is byte 1
            // shifted right by 5.
            bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (bits[col / 8] >> (7 - col % 8)) & 1 : bits[col] > 127;
            if (on) {
                // The baseline lies at row ascent and bitmap_top counts up from it, so with ascent
                // 9 and bitmap_top 8 the glyph starts on row 1.
                image.Set(x + face->glyph->bitmap_left + static_cast<int>(col),
                          ascent - face->glyph->bitmap_top + static_cast<int>(row), ink);
            }
        }
    }
}

}  // namespace

bool OpenLettering()
{
    lettering = std::make_unique<Lettering>();
    if (FT_Init_FreeType(&lettering->library) != 0) {
        std::fprintf(stderr, "cannot start FreeType\n");
        return false;
    }
    return OpenFace("mplus_f10b.pcf.gz", &lettering->small.halfWidth) &&
           OpenFace("mplus_j10b.pcf.gz", &lettering->small.fullWidth) &&
           OpenFace("mplus_f12b.pcf.gz", &lettering->large.halfWidth) &&
           OpenFace("mplus_j12b.pcf.gz", &lettering->large.fullWidth);
}

void CloseLettering()
{
    if (lettering) {
        // This also frees the faces opened from the library, so they need no calls of their own.
        FT_Done_FreeType(lettering->library);
        lettering.reset();
    }
}

Image Letter(std::string_view utf8, LetterSize size, Colour ink)
{
    int cell = static_cast<int>(size);
    const FontSet& fonts = size == LetterSize::Small ? lettering->small : lettering->large;
    std::string euc = ToEucJp(utf8);
    int width = 0;
    for (std::size_t i = 0; i < euc.size(); i++) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and pass for
        // half-width.
        bool full = static_cast<unsigned char>(euc[i]) >= 0x80;
        width += full ? cell : cell / 2;
        i += full ? 1 : 0;
    }
    Image image(width, cell);
    int x = 0;
    for (std::size_t i = 0; i < euc.size(); i++) {
        auto lead = static_cast<unsigned char>(euc[i]);
        if (lead >= 0x80 && i + 1 < euc.size()) {
            // Dropping the high bits gives the JIS code: bytes 0xB4 0xC1 become 0x3441.
            unsigned code = ((lead & 0x7Fu) << 8) | (static_cast<unsigned char>(euc[i + 1]) & 0x7Fu);
            DrawGlyph(image, fonts.fullWidth, code, x, ink);
            x += cell;
            i++;
        } else {
            DrawGlyph(image, fonts.halfWidth, lead, x, ink);
            x += cell / 2;
        }
    }
    return image;
}

}  // namespace art
