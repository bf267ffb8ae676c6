// A started headless library (320x240 unless asked otherwise) in a fresh
// working directory of its own.
#ifndef KELMARIS_TESTS_PLATFORM_GRAPHICS_GRAPHICS_FIXTURE_H
#define KELMARIS_TESTS_PLATFORM_GRAPHICS_GRAPHICS_FIXTURE_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/graphics/screens.h"
#include "platform/platform.h"

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelmaris-graphics-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        headless::Reset();
    }
    void TearDown() override {
        headless::Reset();
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void Start(bool enlarged = false) {
        if (!enlarged) {
            ASSERT_EQ(SetScreenMode(320, 240, 16, 60), 0);
        }
        ASSERT_EQ(InitLibrary(), 0);
    }

    static uint32_t Back(int x, int y) { return kel::graphics::ReadPixel(SCREEN_BACK, x, y); }

    static std::string AppLog() {
        std::ifstream in("AppLog.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir_;
    std::filesystem::path old_;
};

// Colour channels of 0x00RRGGBB.
inline int Red(uint32_t c) { return (c >> 16) & 0xFF; }
inline int Green(uint32_t c) { return (c >> 8) & 0xFF; }
inline int Blue(uint32_t c) { return c & 0xFF; }

// True when every channel of a is within tolerance of b.
inline bool Near(uint32_t a, uint32_t b, int tolerance) {
    return std::abs(Red(a) - Red(b)) <= tolerance && std::abs(Green(a) - Green(b)) <= tolerance &&
           std::abs(Blue(a) - Blue(b)) <= tolerance;
}

#endif
