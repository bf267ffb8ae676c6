#include "platform/sound/sound_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace kel::sound {

std::string NativePath(const char* gamePath) {
    std::string path = gamePath ? gamePath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const char* gamePath, size_t maxBytes) {
    const std::string path = NativePath(gamePath);
    if (path.empty()) return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;

    // Read in blocks up to the cap instead of trusting a size from seeking:
    // that also works for files that are not regular (a FIFO, /dev/...).
    std::vector<uint8_t> bytes;
    uint8_t block[64 * 1024];
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, file.get());
        if (got == 0) break;
        if (bytes.size() + got > maxBytes) return std::nullopt;
        bytes.insert(bytes.end(), block, block + got);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace kel::sound
