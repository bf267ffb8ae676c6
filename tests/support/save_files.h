// "SaveData.dat" as bytes: a valid file to start from, and the checks a test
// makes on what the game wrote.
#ifndef KELMARIS_TESTS_SUPPORT_SAVE_FILES_H
#define KELMARIS_TESTS_SUPPORT_SAVE_FILES_H

#include <cstdint>

#include "tests/support/files.h"

namespace testsupport {

constexpr size_t kSaveFileSize = 849;

// A valid save with the given progress and no records.
Bytes SaveFileBytes(int progress);

// The checksum the bytes should carry, over every byte but the checksum's.
// (Each check also takes the bytes in place, for a reader that must not
// touch the heap.)
uint32_t SaveChecksumOf(const uint8_t* file, size_t size);
inline uint32_t SaveChecksumOf(const Bytes& file)
{
    return SaveChecksumOf(file.data(), file.size());
}

// Whether the file is 849 bytes and carries its own checksum.
bool SaveFileIsWhole(const uint8_t* file, size_t size);
inline bool SaveFileIsWhole(const Bytes& file)
{
    return SaveFileIsWhole(file.data(), file.size());
}

// One record of a whole save file: the time left of the best win and the
// best endurance score, of a stage and a tank.
int SavedBestTime(const uint8_t* file, int stage, int tank);
int SavedBestScore(const uint8_t* file, int stage, int tank);

}  // namespace testsupport

#endif
