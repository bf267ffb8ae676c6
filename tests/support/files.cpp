/*
 * Reads and writes whole files through binary streams, so that no line end is translated and every
 * byte, zeros included, is kept.
 */
#include "tests/support/files.h"

#include <fstream>
#include <iterator>

namespace testsupport {

Bytes ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::filesystem::path& file, const Bytes& bytes)
{
    return WriteText(file, std::string(bytes.begin(), bytes.end()));
}

bool WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a write that fails only then also shows in the
    // result.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace testsupport
