// Any bytes as "SaveData.dat": ReadSaveData takes a file whose checksum
// matches as it stands (with Progress capped at 13) and leaves it alone;
// anything else is reset to zero and replaced by the fresh file. A file it
// accepted is written back as the same records and read again unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "save/save_data.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/work_folder.h"

namespace {

constexpr size_t kFileSize = 849;
constexpr uint32_t kChecksumBase = 16777215;

testsupport::WorkFolder* g_workFolder = nullptr;

std::vector<uint8_t> FileBytes(const char* name)
{
    return testsupport::ReadBytes(name);
}

void PutFile(const char* name, const uint8_t* data, size_t size)
{
    FUZZ_CHECK(testsupport::WriteBytes(name, testsupport::Bytes(data, data + size)));
}

uint32_t LittleEndian(const uint8_t* at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; i--) value = (value << 8) | at[i];
    return value;
}

// The file as the game lays it out: short files read as if padded with
// zeros, bytes past the last record play no part.
struct Image {
    std::array<uint8_t, kFileSize> bytes{};
    explicit Image(const uint8_t* data, size_t size) { std::memcpy(bytes.data(), data, std::min(size, kFileSize)); }
    const uint8_t* Record(int stage, int tank) const { return &bytes[4 + 5 * (13 * stage + tank)]; }
    bool ChecksumMatches() const
    {
        uint32_t sum = bytes[0];
        for (size_t i = 4; i < kFileSize; i++) sum += bytes[i];
        return LittleEndian(&bytes[1], 3) == kChecksumBase - sum;
    }
};

std::vector<uint8_t> FreshFile()
{
    std::vector<uint8_t> fresh(kFileSize, 0);
    fresh[1] = fresh[2] = fresh[3] = 0xFF;
    return fresh;
}

void ScrambleMemory()
{
    // Whatever the last input left must not show through.
    Progress = -5;
    SaveChecksum = -5;
    for (auto& row : BestTime) std::fill(std::begin(row), std::end(row), -5);
    for (auto& row : BestScore) std::fill(std::begin(row), std::end(row), -5);
}

bool MemoryHolds(const Image& image, int progress)
{
    if (Progress != progress) return false;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            if (BestTime[s][t] != static_cast<int>(LittleEndian(image.Record(s, t), 2))) return false;
            if (BestScore[s][t] != static_cast<int>(LittleEndian(image.Record(s, t) + 2, 3))) return false;
        }
    }
    return true;
}

bool MemoryIsZero()
{
    if (Progress != 0) return false;
    for (int s = 0; s < 13; s++) {
        for (int t = 0; t < 13; t++) {
            if (BestTime[s][t] != 0 || BestScore[s][t] != 0) return false;
        }
    }
    return true;
}

void RemoveWorkFolder()
{
    delete g_workFolder;
    g_workFolder = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when we can: every input ends in an fsync.
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    g_workFolder = new testsupport::WorkFolder(base);
    atexit(RemoveWorkFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PutFile("SaveData.dat", data, size);
    const Image image(data, size);
    const bool accepted = image.ChecksumMatches();

    ScrambleMemory();
    FUZZ_CHECK(ReadSaveData() == 0);
    FUZZ_CHECK(!std::filesystem::exists("SaveData.dat.tmp"));
    if (!accepted) {
        FUZZ_CHECK(MemoryIsZero());
        FUZZ_CHECK(FileBytes("SaveData.dat") == FreshFile());
        return 0;
    }

    const int progress = std::min<int>(image.bytes[0], 13);
    FUZZ_CHECK(MemoryHolds(image, progress));
    // An accepted file is not rewritten, not even to shorten or cap it.
    FUZZ_CHECK(FileBytes("SaveData.dat") == std::vector<uint8_t>(data, data + size));

    FUZZ_CHECK(WriteSaveData() == 0);
    const std::vector<uint8_t> written = FileBytes("SaveData.dat");
    FUZZ_CHECK(written.size() == kFileSize);
    const Image rewritten(written.data(), written.size());
    FUZZ_CHECK(rewritten.ChecksumMatches());
    FUZZ_CHECK(rewritten.bytes[0] == progress);
    FUZZ_CHECK(std::equal(rewritten.bytes.begin() + 4, rewritten.bytes.end(), image.bytes.begin() + 4));

    ScrambleMemory();
    FUZZ_CHECK(ReadSaveData() == 0);
    FUZZ_CHECK(MemoryHolds(image, progress));
    FUZZ_CHECK(FileBytes("SaveData.dat") == written);
    return 0;
}
