// Drawing a Shift-JIS string with the M+ fonts into the current draw target.
#ifndef KELMARIS_PLATFORM_TEXT_STRING_DRAWING_H
#define KELMARIS_PLATFORM_TEXT_STRING_DRAWING_H

namespace kel::text {

// The text's top is at y; each character takes the width the layouts count
// (Advance), also when the font has no glyph for it. Drawn in colour times
// the brightness, with the draw state's blending.
void DrawMplusString(int x, int y, const char* text, unsigned int colour, int mplusSize);

}  // namespace kel::text

#endif
