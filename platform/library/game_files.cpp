/*
 * Turns a game path into a local one, then reads that file in blocks, giving back all its bytes or
 * a reason.
 */
#include "platform/library/game_files.h"

#include <cstdio>
#include <memory>

#include "platform/library/shift_jis.h"

namespace kel::library {

std::string LocalPath(const char* gamePath) {
    std::string local;
    for (size_t i = 0; gamePath[i] != '\0'; ++i) {
        const auto byte = static_cast<unsigned char>(gamePath[i]);
        // A pair is copied whole, so its second byte is never tested: 0x83 0x5C stays, while a
        // lone 0x5C becomes '/'. A lead byte right before the NUL is copied alone, which keeps the
        // index inside the text.
        if (IsLeadByte(byte) && gamePath[i + 1] != '\0') {
            local += gamePath[i];
            local += gamePath[++i];
        } else {
            local += byte == '\\' ? '/' : gamePath[i];
        }
    }
    return local;
}

std::optional<std::vector<uint8_t>> ReadGameFile(const char* gamePath, size_t maxBytes,
                                                 std::string* error) {
    auto fail = [error](const char* reason) {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (gamePath == nullptr || gamePath[0] == '\0') return fail("no file named");
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(LocalPath(gamePath).c_str(), "rb"),
                                               &std::fclose);
    if (!file) return fail("cannot be opened");

    // Read in blocks up to the cap instead of trusting a size from seeking:
    // that also works for files that are not regular (a FIFO, /dev/...).
    std::vector<uint8_t> bytes;
    uint8_t block[64 * 1024];
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, file.get());
        if (got == 0) break;
        // Checked before the insert, so the buffer never outgrows maxBytes; a file of exactly
        // maxBytes passes.
        if (bytes.size() + got > maxBytes) return fail("too large");
        bytes.insert(bytes.end(), block, block + got);
    }
    // fread gives 0 at the end and on an error alike; ferror tells them apart.
    if (std::ferror(file.get())) return fail("cannot be read");
    return bytes;
}

}  // namespace kel::library
