// Walking Shift-JIS (CP932) text one character at a time.
#ifndef KELMARIS_PLATFORM_TEXT_SHIFT_JIS_CHARACTERS_H
#define KELMARIS_PLATFORM_TEXT_SHIFT_JIS_CHARACTERS_H

#include <cstdint>

namespace kel::text {

struct Character {
    // A full-width character: its JIS X 0208 code, row and cell 0x21..0x7E
    // each (0x2121..0x7E7E), or 0 when the two bytes name none.
    // A half-width one: the byte itself (ASCII or half-width katakana).
    uint16_t code = 0;
    bool fullWidth = false;
    int bytes = 0;  // 1 or 2; 0 at the end of the text
};

// The character that starts at text. A lead byte just before the end of the
// text is a one-byte character of its own.
Character NextCharacter(const char* text);

// The JIS X 0208 code of a two-byte Shift-JIS character, or 0 when the pair
// lies outside JIS X 0208 (user-defined and vendor rows, bad second bytes).
uint16_t ShiftJisToJis(unsigned char lead, unsigned char trail);

}  // namespace kel::text

#endif
