// SDL's scan codes to the PC scan codes that index the key-state table.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "platform/backend/sdl/scancode_map.h"

namespace {

struct KeyCase {
    SDL_Scancode sdl;
    int pc;
};

TEST(ScanCodeMap, KeysTheGameReads) {
    const KeyCase cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_Z, 0x2C},
        {SDL_SCANCODE_X, 0x2D},      {SDL_SCANCODE_C, 0x2E},      {SDL_SCANCODE_1, 0x02},
        {SDL_SCANCODE_9, 0x0A},      {SDL_SCANCODE_0, 0x0B},      {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_DOWN, 0xD0},   {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},  {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_RCTRL, 0x9D},  {SDL_SCANCODE_F12, 0x58},    {SDL_SCANCODE_KP_8, 0x48},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(kel::sdl::PcScanCodeFromSdl(c.sdl), c.pc) << SDL_GetScancodeName(c.sdl);
    }
}

TEST(ScanCodeMap, UnknownAndOutOfRangeGiveZero) {
    EXPECT_EQ(kel::sdl::PcScanCodeFromSdl(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(kel::sdl::PcScanCodeFromSdl(-1), 0);
    EXPECT_EQ(kel::sdl::PcScanCodeFromSdl(SDL_NUM_SCANCODES), 0);
}

TEST(ScanCodeMap, NoTwoKeysShareACode) {
    // Two SDL codes for one physical key (the backslash of US and ISO
    // keyboards) are the one allowed exception.
    std::set<int> seen;
    for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl) {
        int pc = kel::sdl::PcScanCodeFromSdl(sdl);
        if (pc == 0 || sdl == SDL_SCANCODE_NONUSHASH) continue;
        EXPECT_TRUE(seen.insert(pc).second) << "code " << pc << " twice, at " << sdl;
    }
}

}  // namespace
