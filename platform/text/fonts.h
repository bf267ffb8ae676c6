// The text service's own start and end, for the graphics service.
#ifndef KELMARIS_PLATFORM_TEXT_FONTS_H
#define KELMARIS_PLATFORM_TEXT_FONTS_H

namespace kel::text {

// Forgets every font handle and the default font settings, and closes the
// font files; called when the library ends.
void ShutdownFonts();

}  // namespace kel::text

#endif
