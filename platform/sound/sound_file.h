// Reading a sound or music file named the way the game names it.
#ifndef KELMARIS_PLATFORM_SOUND_SOUND_FILE_H
#define KELMARIS_PLATFORM_SOUND_SOUND_FILE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel::sound {

// ".\dat\SE05sub.dat" -> "./dat/SE05sub.dat": the game writes Windows paths.
std::string NativePath(const char* gamePath);

// The whole file, or nothing when it cannot be read or is larger than
// maxBytes (a file that big is no sound of this game; reading it would only
// eat memory).
std::optional<std::vector<uint8_t>> ReadWholeFile(const char* gamePath, size_t maxBytes);

}  // namespace kel::sound

#endif
