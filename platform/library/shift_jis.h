// Shift-JIS (CP932) text: its two-byte characters, and its conversion to
// UTF-8 for the window caption and the logs.
#ifndef KELMARIS_PLATFORM_LIBRARY_SHIFT_JIS_H
#define KELMARIS_PLATFORM_LIBRARY_SHIFT_JIS_H

#include <string>

namespace kel::library {

// The first byte of a two-byte Shift-JIS character.
bool IsLeadByte(unsigned char byte);

// Bytes that are not Shift-JIS become '?', so a damaged text still shows.
std::string SjisToUtf8(const std::string& sjis);

// The same into out (capacity bytes, always NUL-terminated), allocating
// nothing: the caption changes every second. Returns the UTF-8 length.
size_t SjisToUtf8Into(const char* sjis, size_t length, char* out, size_t capacity);

}  // namespace kel::library

#endif
