/*
 * Builds and checks save images: a four-byte head, progress then a low-byte-first 24-bit checksum,
 * followed by five-byte records, two bytes of time and three of score.
 */
#include "tests/support/save_files.h"

namespace testsupport {
namespace {

constexpr uint32_t kChecksumBase = 16777215u;

size_t RecordAt(int stage, int tank)
{
    // Thirteen tanks per stage: stage 1, tank 2 starts at 4 + 5 * 15 = 79. Neither index is
    // range-checked.
    return 4 + 5 * (13 * static_cast<size_t>(stage) + tank);
}

}  // namespace

Bytes SaveFileBytes(int progress)
{
    Bytes file(kSaveFileSize, 0);
    file[0] = static_cast<uint8_t>(progress);
    // The sum skips bytes 1 to 3, so storing the result there leaves it valid. Progress 3 gives
    // 16777212, stored as FC FF FF.
    const uint32_t checksum = SaveChecksumOf(file);
    file[1] = checksum & 0xFF;
    file[2] = (checksum >> 8) & 0xFF;
    file[3] = (checksum >> 16) & 0xFF;
    return file;
}

uint32_t SaveChecksumOf(const uint8_t* file, size_t size)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < size; i++) {
        if (i < 1 || i > 3) sum += file[i];
    }
    return kChecksumBase - sum;
}

bool SaveFileIsWhole(const uint8_t* file, size_t size)
{
    if (size != kSaveFileSize) return false;
    const uint32_t stored = file[1] | (file[2] << 8) | (file[3] << 16);
    return stored == SaveChecksumOf(file, size);
}

int SavedBestTime(const uint8_t* file, int stage, int tank)
{
    const size_t at = RecordAt(stage, tank);
    return file[at] | file[at + 1] << 8;
}

int SavedBestScore(const uint8_t* file, int stage, int tank)
{
    const size_t at = RecordAt(stage, tank);
    return file[at + 2] | file[at + 3] << 8 | file[at + 4] << 16;
}

}  // namespace testsupport
