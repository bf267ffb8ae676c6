// The whole game run on the headless backend over a dat/ folder in which one
// built file is missing or damaged, and what it left behind.
#ifndef KELMARIS_TESTS_FAULTS_FAULT_RUN_H
#define KELMARIS_TESTS_FAULTS_FAULT_RUN_H

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/platform.h"
#include "tests/screens/game_run.h"

namespace faultrun {

enum class Damage {
    Missing,     // not there at all
    CutShort,    // only its first half
    Scrambled,   // its first 64 bytes kept, every later byte changed
    NotItsKind,  // bytes of another kind of file under its name
};

inline const char* DamageName(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return "Missing";
    case Damage::CutShort: return "CutShort";
    case Damage::Scrambled: return "Scrambled";
    case Damage::NotItsKind: return "NotItsKind";
    }
    return "?";
}

inline std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, Damage damage)
{
    switch (damage) {
    case Damage::Missing:
        break;
    case Damage::CutShort:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::Scrambled: {
        uint32_t noise = 2463534242u;
        for (size_t i = 64; i < bytes.size(); i++) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            bytes[i] ^= static_cast<uint8_t>(noise | 1);
        }
        break;
    }
    case Damage::NotItsKind: {
        const std::string text = "This is a text file saved under a data file's name.\r\n";
        bytes.assign(text.begin(), text.end());
        break;
    }
    }
    return bytes;
}

// Fills dir's dat/ with the built files, the named one missing or damaged.
inline void PrepareData(const gamerun::GameDir& dir, const std::string& name, Damage damage)
{
    dir.LinkDataWithout(name);
    if (damage == Damage::Missing) return;
    const std::filesystem::path built = std::filesystem::path(KELMARIS_DAT_DIR) / name;
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    gamerun::WriteBytes((dir.Path() / "dat" / name).string(), Damaged(gamerun::ReadBytes(built.string()), damage));
}

// WinMain with the settings window's choice: the standard window.
inline headless::ChildResult RunWinMain()
{
    return headless::RunChild([] {
        headless::ScriptSettingsChoice(3, 0, 0);
        return WinMain(nullptr, nullptr, nullptr, 0);
    });
}

// What the library wrote to "AppLog.txt" in the working directory.
inline std::string AppLogText()
{
    std::ifstream in("AppLog.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> MessageBoxes(const headless::ChildResult& result)
{
    std::vector<std::string> texts;
    for (const headless::Event& event : gamerun::EventsOf(result, "messagebox")) texts.push_back(event.detail);
    return texts;
}

// The file names of the music started, in order ("01stking" for
// ".\dat\01stking.dat|3").
inline std::vector<std::string> MusicStarted(const headless::ChildResult& result, int fromFrame = 0)
{
    std::vector<std::string> names;
    for (const headless::Event& event : gamerun::EventsOf(result, "music-start")) {
        if (event.frame < fromFrame) continue;
        const size_t from = event.detail.find_last_of("/\\") + 1;
        names.push_back(event.detail.substr(from, event.detail.find('.', from) - from));
    }
    return names;
}

}  // namespace faultrun

#endif
