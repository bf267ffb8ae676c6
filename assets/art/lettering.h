// Words painted into the art (the homework stamps, the formula shells, the
// test papers), set with the M+ bitmap fonts through FreeType so the kanji
// are real glyphs and not guesses.
#pragma once

#include <string_view>

#include "assets/art/image.h"

namespace art {

enum class LetterSize { Small = 10, Large = 12 };

// Opens the fonts once; false (after printing why) when they are missing.
bool OpenLettering();
void CloseLettering();

// The text in ink on a transparent picture exactly as large as the cells:
// half-width characters are size/2 wide, full-width ones size wide.
Image Letter(std::string_view utf8, LetterSize size, Colour ink);

}  // namespace art
