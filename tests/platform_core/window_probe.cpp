// A tiny program on the real sdl backend for the real-window test: starts
// the library with a caption, presents a known colour, reports keys,
// typed characters and its frames, and ends when the window is closed (the
// test ends it otherwise).
//   window_probe window|fullscreen
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kColour = 0x2040C0;

}  // namespace

int main(int argc, char** argv) {
    const bool windowed = !(argc > 1 && std::strcmp(argv[1], "fullscreen") == 0);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (windowed && ChangeWindowMode(1) != 0) return 2;
    if (SetScreenMode(320, 240, 16, -1) != 0) return 2;
    // "Kelmaris ケルマリス" in Shift-JIS.
    SetMainWindowText("Kelmaris \x83\x50\x83\x8B\x83\x7D\x83\x8A\x83\x58");
    if (InitLibrary() != 0) return 2;
    std::printf("started\n");

    std::vector<uint32_t> picture(320 * 240, kColour);
    char keys[256] = {};
    char previous[256] = {};
    for (int frame = 1;; ++frame) {
        // A sign of life, to see the loop stand still while inactive.
        if (frame % 10 == 0) std::printf("frames %d\n", frame);
        kel::backend::Present(picture.data(), 320, 240, 320 * 4);
        if (PumpWindowMessages() == -1) {
            std::printf("closed\n");
            EndLibrary();
            return 0;
        }
        GetKeyStateTable(keys);
        for (int code = 0; code < 256; ++code) {
            if (keys[code] != previous[code]) {
                std::printf("key %02x %s\n", code, keys[code] ? "down" : "up");
            }
        }
        std::memcpy(previous, keys, sizeof keys);
        while (int c = GetCharInput(1)) std::printf("char %d\n", c);
        Sleep(20);
    }
}
