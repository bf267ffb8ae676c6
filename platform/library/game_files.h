// Reading the files the game names its own way (".\dat\GRmap.dat"), for
// every service that loads one.
#ifndef KELMARIS_PLATFORM_LIBRARY_GAME_FILES_H
#define KELMARIS_PLATFORM_LIBRARY_GAME_FILES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel::library {

// The path as this system writes it: ".\dat\GRmap.dat" becomes
// "./dat/GRmap.dat". The second byte of a Shift-JIS character may be 0x5C,
// which is no separator there and stays as it is.
std::string LocalPath(const char* gamePath);

// The whole file, or nothing with the reason when it cannot be opened or
// read, or is larger than maxBytes (a file that big is no file of this
// game; reading it would only eat memory).
std::optional<std::vector<uint8_t>> ReadGameFile(const char* gamePath, size_t maxBytes,
                                                 std::string* error);

}  // namespace kel::library

#endif
