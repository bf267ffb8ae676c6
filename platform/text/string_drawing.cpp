/*
 * Walks a Shift-JIS string from left to right, looks up each character's glyph at the given font
 * size and copies its picture, tinted, into the current draw target.
 */
#include "platform/text/string_drawing.h"

#include "platform/graphics/draw_state.h"
#include "platform/text/mplus_fonts.h"
#include "platform/text/shift_jis_characters.h"

namespace kel::text {

void DrawMplusString(int x, int y, const char* text, unsigned int colour, int mplusSize) {
    if (!graphics::TargetCanvas() || graphics::DrawIsInvisible()) return;
    const graphics::Rgb tint = graphics::Brightened(colour);
    int penX = x;
    for (const char* at = text; *at != '\0';) {
        Character character = NextCharacter(at);
        if (const Glyph* glyph = FindGlyph(mplusSize, character)) {
            graphics::Picture& picture = *glyph->picture;
            SDL_Rect area{0, 0, picture.Width(), picture.Height()};
            SDL_FRect dst{static_cast<float>(penX + glyph->left),
                          static_cast<float>(y + glyph->top), static_cast<float>(area.w),
                          static_cast<float>(area.h)};
            graphics::CopyToTarget(picture, area, dst, 0.0, false, true, tint);
        }
        penX += Advance(mplusSize, character);
        // Only the end of the text yields 0 bytes, and the loop condition stops there first, so
        // each pass moves on by 1 or 2.
        at += character.bytes;
    }
}

}  // namespace kel::text
