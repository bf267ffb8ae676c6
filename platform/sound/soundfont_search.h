// Where the General MIDI SoundFont for the music is found.
#ifndef KELMARIS_PLATFORM_SOUND_SOUNDFONT_SEARCH_H
#define KELMARIS_PLATFORM_SOUND_SOUNDFONT_SEARCH_H

#include <string>

namespace kel::sound {

// The folder Debian's SoundFont packages install into.
inline constexpr const char* kSystemSoundFontFolder = "/usr/share/sounds/sf2";

// The SoundFont to use from folder: TimGM6mb.sf2 (small, and the music is
// written for it), else default-GM.sf2 (the system's chosen General MIDI
// font), else the first other .sf2 or .sf3 file by name. Empty when the
// folder holds none.
std::string FindSoundFont(const std::string& folder);

}  // namespace kel::sound

#endif
