// The M+ bitmap fonts (xfonts-mplus) at the two sizes the game draws text
// in, read through FreeType, and their glyphs as pictures.
#ifndef KELMARIS_PLATFORM_TEXT_MPLUS_FONTS_H
#define KELMARIS_PLATFORM_TEXT_MPLUS_FONTS_H

#include <string>

#include "platform/graphics/picture.h"
#include "platform/text/shift_jis_characters.h"

namespace kel::text {

// 12 (6x12 half-width, 12x12 full-width cells) or 10 (5x10 and 10x10).
int MplusSizeFor(int requestedSize);

// The width a character takes on a line, as the game's layouts count it:
// a half-width character half the size, a full-width one the size.
int Advance(int mplusSize, const Character& character);

struct Glyph {
    // White where the glyph is inked, black (the colour key) elsewhere.
    std::unique_ptr<graphics::Picture> picture;  // null: the font has none
    int left = 0;                                // from the pen position
    int top = 0;                                 // from the top of the text
};

// True when both font files of that size can be read.
bool MplusAvailable(int mplusSize);
// The glyph of the character; null when the font has none.
const Glyph* FindGlyph(int mplusSize, const Character& character);

// Drops every face and glyph; the next use opens the files again.
void CloseMplusFonts();
// Where the font files are looked for (for tests of missing fonts).
void SetMplusDirectory(const std::string& directory);

}  // namespace kel::text

#endif
