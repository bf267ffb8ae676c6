// A WAVE effect whose chunk lengths or sample rate were damaged is refused
// without the decoder first asking for the memory the damage implies: a few
// kilobytes of file must never cost gigabytes.
#include <SDL.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/work_folder.h"

namespace {

// SDL's allocations, watched: the largest request is kept, and anything
// past the ceiling is refused rather than made, so the test neither needs
// nor takes the memory.
constexpr size_t kRefusedFrom = 64u << 20;
size_t g_largestRequest = 0;

void* WatchedMalloc(size_t size)
{
    if (size > g_largestRequest) g_largestRequest = size;
    return size >= kRefusedFrom ? nullptr : malloc(size);
}
void* WatchedCalloc(size_t count, size_t size)
{
    size_t total;
    if (__builtin_mul_overflow(count, size, &total)) total = SIZE_MAX;
    if (total > g_largestRequest) g_largestRequest = total;
    return total >= kRefusedFrom ? nullptr : calloc(count, size);
}
void* WatchedRealloc(void* block, size_t size)
{
    if (size > g_largestRequest) g_largestRequest = size;
    return size >= kRefusedFrom ? nullptr : realloc(block, size);
}

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Append(Bytes& bytes, const char* text, size_t size)
{
    bytes.insert(bytes.end(), text, text + size);
}

// 8-bit mono PCM, optionally with a LIST chunk before the data.
Bytes Wave(int frames, bool listChunk, uint32_t rate = 11025)
{
    Bytes wave;
    wave.reserve(64 + static_cast<size_t>(frames));
    Append(wave, "RIFF\0\0\0\0WAVE", 12);
    Append(wave, "fmt \x10\0\0\0\x01\0\x01\0\x11\x2b\0\0\x11\x2b\0\0\x01\0\x08\0", 24);
    Put32(wave, 24, rate);
    Put32(wave, 28, rate);  // bytes a second
    if (listChunk) Append(wave, "LIST\x04\0\0\0INFO", 12);
    Append(wave, "data\0\0\0\0", 8);
    Put32(wave, wave.size() - 4, static_cast<uint32_t>(frames));
    for (int i = 0; i < frames; i++) wave.push_back(static_cast<uint8_t>(i % 32 < 16 ? 0x40 : 0xC0));
    Put32(wave, 4, static_cast<uint32_t>(wave.size() - 8));
    return wave;
}

size_t Find(const Bytes& bytes, const char* tag)
{
    for (size_t i = 12; i + 4 <= bytes.size(); i++) {
        if (std::memcmp(&bytes[i], tag, 4) == 0) return i;
    }
    return 0;
}

Bytes WithChunkLength(Bytes wave, const char* tag, uint32_t length)
{
    Put32(wave, Find(wave, tag) + 4, length);
    return wave;
}

class DamagedWave : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_GetMemoryFunctions(&mallocBefore_, &callocBefore_, &reallocBefore_, &freeBefore_);
        // Both sides end in the C library's allocator, so blocks made before
        // the swap are still freed correctly.
        SDL_SetMemoryFunctions(WatchedMalloc, WatchedCalloc, WatchedRealloc, free);
    }
    void TearDown() override { SDL_SetMemoryFunctions(mallocBefore_, callocBefore_, reallocBefore_, freeBefore_); }

    // Loads the bytes as an effect; the largest allocation SDL asked for
    // comes back in *largest.
    int Load(const Bytes& bytes, size_t* largest)
    {
        const std::string file = folder_.PutData("SE01sele.dat", bytes);
        g_largestRequest = 0;
        const int handle = LoadSoundFile(file.c_str());
        *largest = g_largestRequest;
        return handle;
    }

    testsupport::WorkFolder folder_;
    SDL_malloc_func mallocBefore_;
    SDL_calloc_func callocBefore_;
    SDL_realloc_func reallocBefore_;
    SDL_free_func freeBefore_;
};

TEST_F(DamagedWave, DamagedHeadersAreRefusedWithoutAskingForWhatTheyClaim)
{
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"data chunk claiming 3.6 GB", WithChunkLength(Wave(300, false), "data", 0xDAD9D9DCu)},
        {"data chunk claiming one byte too many", WithChunkLength(Wave(300, false), "data", 301)},
        {"fmt chunk claiming 4 GB", WithChunkLength(Wave(300, false), "fmt ", 0xFFFFFFF0u)},
        {"list chunk before the data claiming 2 GB", WithChunkLength(Wave(300, true), "LIST", 0x80000000u)},
        // Rates that only a damaged header gives: SDL's converter would make
        // over a gigabyte of the first, and overflow working out the second.
        {"a rate of 1 Hz", Wave(16000, false, 1)},
        {"a rate of 4.19 MHz", Wave(300, false, 4194302)},
        {"a rate of 291 MHz", Wave(300, false, 291318545)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t largest = 0;
        EXPECT_EQ(Load(c.file, &largest), -1);
        EXPECT_LT(largest, size_t{1} << 20);
    }
}

TEST_F(DamagedWave, WholeFilesStillLoad)
{
    size_t largest = 0;
    EXPECT_NE(Load(Wave(300, false), &largest), -1);
    EXPECT_NE(Load(Wave(301, true), &largest), -1);  // an odd data length, a chunk before it
    EXPECT_NE(Load(Wave(300, false, 4000), &largest), -1);
    EXPECT_NE(Load(Wave(300, false, 192000), &largest), -1);
    EXPECT_NE(Load(Wave(300, false, 768000), &largest), -1);
}

}  // namespace
