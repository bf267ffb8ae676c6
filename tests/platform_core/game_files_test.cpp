// The files the game names its own way: its paths as this system writes
// them, Shift-JIS names included, and reading a whole file up to a cap.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library/game_files.h"
#include "tests/support/work_folder.h"

namespace {

using kel::library::LocalPath;
using kel::library::ReadGameFile;

TEST(GamePaths, BackslashesSeparateExceptAsTheSecondByteOfACharacter) {
    struct Case {
        const char* game;
        const char* local;
    };
    const Case cases[] = {
        {".\\dat\\GRmap.dat", "./dat/GRmap.dat"},
        {"dat/already.dat", "dat/already.dat"},
        // "表" is 0x95 0x5C, "ソ" 0x83 0x5C: the 0x5C is half of the character.
        {".\\\x95\x5C\\\x83\x5C.dat", "./\x95\x5C/\x83\x5C.dat"},
        // A lead byte with nothing after it is a byte of its own.
        {"\\end\x95", "/end\x95"},
        // A lead byte of the single-byte range is no lead byte.
        {"\xA0\\x", "\xA0/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        EXPECT_EQ(LocalPath(c.game), c.local);
    }
}

TEST(GameFiles, AreReadWholeUpToTheCapFromAFolderWithAShiftJisName) {
    testsupport::WorkFolder dir;
    std::filesystem::create_directory("\x95\x5C");
    const std::string content(100000, 'k');
    std::ofstream("\x95\x5C/f.dat", std::ios::binary) << content;
    std::string error;

    const auto bytes = ReadGameFile(".\\\x95\x5C\\f.dat", content.size(), &error);
    ASSERT_TRUE(bytes.has_value()) << error;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);

    EXPECT_EQ(ReadGameFile(".\\\x95\x5C\\f.dat", content.size() - 1, &error), std::nullopt);
    EXPECT_EQ(error, "too large");
    EXPECT_EQ(ReadGameFile(".\\\x95\x5C\\missing.dat", content.size(), &error), std::nullopt);
    EXPECT_EQ(error, "cannot be opened");
    EXPECT_EQ(ReadGameFile(".\\\x95\x5C", content.size(), &error), std::nullopt);
    EXPECT_EQ(error, "cannot be read");
}

}  // namespace
