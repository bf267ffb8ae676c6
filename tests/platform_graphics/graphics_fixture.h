// A started headless library (320x240 unless asked otherwise) in a fresh
// working directory of its own.
#ifndef KELMARIS_TESTS_PLATFORM_GRAPHICS_GRAPHICS_FIXTURE_H
#define KELMARIS_TESTS_PLATFORM_GRAPHICS_GRAPHICS_FIXTURE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/graphics/screens.h"
#include "platform/platform.h"
#include "tests/support/work_folder.h"

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<testsupport::WorkFolder>();
        dir_ = folder_->Path();
        headless::Reset();
    }
    void TearDown() override {
        headless::Reset();
        folder_.reset();
    }

    void Start(bool enlarged = false) {
        if (!enlarged) {
            ASSERT_EQ(SetScreenMode(320, 240, 16, 60), 0);
        }
        ASSERT_EQ(InitLibrary(), 0);
    }

    static uint32_t Back(int x, int y) { return kel::graphics::ReadPixel(SCREEN_BACK, x, y); }

    static std::string AppLog() { return testsupport::ReadText("AppLog.txt"); }

    std::unique_ptr<testsupport::WorkFolder> folder_;
    std::filesystem::path dir_;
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
