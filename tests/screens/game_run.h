// Running the game's screens, or the whole program, in a child process on
// the headless backend, in a working directory of its own that holds the
// built data files; probes let a frame hook report what it saw.
#ifndef KELMARIS_TESTS_SCREENS_GAME_RUN_H
#define KELMARIS_TESTS_SCREENS_GAME_RUN_H

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/assets.h"
#include "frame/frame.h"
#include "platform/backend/headless/headless.h"
#include "platform/graphics/screens.h"
#include "platform/library/event_log.h"
#include "platform/platform.h"

namespace gamerun {

// A fresh working directory with dat/ linked to the built data files.
class GameDir {
public:
    GameDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelmaris-game-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~GameDir()
    {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    GameDir(const GameDir&) = delete;
    GameDir& operator=(const GameDir&) = delete;

    // dat/ as the build made it.
    void LinkData() const { std::filesystem::create_directory_symlink(KELMARIS_DAT_DIR, path_ / "dat"); }

    // dat/ holding every built file but one.
    void LinkDataWithout(const std::string& missing) const
    {
        std::filesystem::create_directory(path_ / "dat");
        for (auto& entry : std::filesystem::directory_iterator(KELMARIS_DAT_DIR)) {
            if (entry.path().filename() != missing) {
                std::filesystem::create_symlink(entry.path(), path_ / "dat" / entry.path().filename());
            }
        }
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The bytes of a valid "SaveData.dat" with the given progress and nothing
// else recorded.
inline std::vector<uint8_t> SaveFileBytes(int progress)
{
    std::vector<uint8_t> file(849, 0);
    file[0] = static_cast<uint8_t>(progress);
    uint32_t checksum = 16777215u - static_cast<uint32_t>(progress);
    file[1] = checksum & 0xFF;
    file[2] = (checksum >> 8) & 0xFF;
    file[3] = (checksum >> 16) & 0xFF;
    return file;
}

inline void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The library started, the assets loaded, the display and the default font
// set up as start-up leaves them for the title, in the standard window.
// False when any step failed.
inline bool StartLikeTheGame()
{
    ChangeWindowMode(1);
    SetScreenMode(320, 240, 16, -1);
    if (InitLibrary() != 0) return false;
    SetUse3DDrawFlag(0);
    SetUseHardwareScreenFlag(0);
    SetUseVideoMemoryGraphFlag(0);
    SetFlipVSyncFlag(0);
    if (SetTransparentColor(0, 255, 255) != 0) return false;
    if (LoadAssets() != 0) return false;
    if (SetupDisplay(0, 0, 0) != 0) return false;
    SetDefaultFontFace("ＭＳ ゴシック", CHARSET_SHIFTJIS);
    SetDefaultFontSize(12);
    SetDefaultFontThickness(4);
    SetDefaultFontType(FONTTYPE_NORMAL);
    return true;
}

enum { START_FAILED = 250 };

// Runs body on a started game in a child process. A screen that never
// returns is ended by a closed window at guardFrame (exit code 0).
inline headless::ChildResult RunOnStartedGame(const std::function<int()>& body, int guardFrame = 20000)
{
    headless::CloseWindowAt(guardFrame);
    return headless::RunChild([&] {
        if (!StartLikeTheGame()) return static_cast<int>(START_FAILED);
        int result = body();
        EndLibrary();
        return result;
    });
}

// What a frame hook or a body reports back to the test.
inline void Probe(const std::string& text) { kel::eventlog::Record("probe", text); }

inline std::vector<headless::Event> EventsOf(const headless::ChildResult& result, const std::string& kind,
                                             const std::string& containing = "")
{
    std::vector<headless::Event> found;
    for (const headless::Event& event : result.log) {
        if (event.kind == kind && event.detail.find(containing) != std::string::npos) found.push_back(event);
    }
    return found;
}

inline std::vector<int> FramesOf(const std::vector<headless::Event>& events)
{
    std::vector<int> frames;
    for (const headless::Event& event : events) frames.push_back(event.frame);
    return frames;
}

// The probes that begin with prefix, without it.
inline std::vector<std::string> ProbesOf(const headless::ChildResult& result, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const headless::Event& event : result.log) {
        if (event.kind == "probe" && event.detail.rfind(prefix, 0) == 0) {
            found.push_back(event.detail.substr(prefix.size()));
        }
    }
    return found;
}

// A hash of a rectangle of the back screen (or of a graphic), to compare
// pictures between frames without caring what the art looks like.
inline uint64_t HashPixels(int screen, int x1, int y1, int x2, int y2)
{
    uint64_t hash = 1469598103934665603ull;
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) {
            hash = (hash ^ kel::graphics::ReadPixel(screen, x, y)) * 1099511628211ull;
        }
    }
    return hash;
}

// The pixels of a rectangle, for exact comparisons.
inline std::vector<uint32_t> Pixels(int screen, int x1, int y1, int x2, int y2)
{
    std::vector<uint32_t> pixels;
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) pixels.push_back(kel::graphics::ReadPixel(screen, x, y));
    }
    return pixels;
}

// Whether a rectangle of the back screen holds a pixel of the colour.
inline bool HasColour(int x1, int y1, int x2, int y2, uint32_t colour)
{
    for (int y = y1; y < y2; y++) {
        for (int x = x1; x < x2; x++) {
            if (kel::graphics::ReadPixel(SCREEN_BACK, x, y) == colour) return true;
        }
    }
    return false;
}

}  // namespace gamerun

#endif
