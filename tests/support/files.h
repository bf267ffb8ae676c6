// Whole files read and written in one call, for preparing data and save
// files and for reading what the game left behind.
#ifndef KELMARIS_TESTS_SUPPORT_FILES_H
#define KELMARIS_TESTS_SUPPORT_FILES_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// Empty when the file cannot be read.
Bytes ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);

// Replaces the file; false when it could not be written in full.
bool WriteBytes(const std::filesystem::path& file, const Bytes& bytes);
bool WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace testsupport

#endif
