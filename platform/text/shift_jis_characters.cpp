#include "platform/text/shift_jis_characters.h"

#include "platform/library/shift_jis.h"

namespace kel::text {

// Shift-JIS folds two JIS rows into each lead byte: the second byte 0x40..0x9E
// (without 0x7F) is a cell of the odd row, 0x9F..0xFC one of the even row.
uint16_t ShiftJisToJis(unsigned char lead, unsigned char trail) {
    if (!library::IsLeadByte(lead) || trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
    int first = lead >= 0xE0 ? lead - 0x40 : lead;
    int row = (first - 0x81) * 2 + 0x21;
    int cell;
    if (trail >= 0x9F) {
        row += 1;
        cell = trail - 0x9F + 0x21;
    } else {
        cell = trail - 0x40 + 0x21 - (trail > 0x7F ? 1 : 0);
    }
    if (row > 0x7E) return 0;
    return static_cast<uint16_t>((row << 8) | cell);
}

Character NextCharacter(const char* text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead == 0) return Character{};
    const auto trail = static_cast<unsigned char>(text[1]);
    if (library::IsLeadByte(lead) && trail != 0) {
        return Character{ShiftJisToJis(lead, trail), true, 2};
    }
    return Character{lead, false, 1};
}

}  // namespace kel::text
