// Which SoundFont the music uses, among what a folder holds.
#include "platform/sound/soundfont_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SearchCase {
    std::vector<std::string> files;
    std::string expected;  // empty: none
};

TEST(SoundFontSearch, PrefersTimGM6mbThenTheSystemDefaultThenAnyByName) {
    const std::vector<SearchCase> cases = {
        {{"FluidR3_GM.sf2", "default-GM.sf2", "TimGM6mb.sf2"}, "TimGM6mb.sf2"},
        {{"FluidR3_GM.sf2", "default-GM.sf2"}, "default-GM.sf2"},
        {{"Zeta.sf2", "Beta.sf3", "readme.txt"}, "Beta.sf3"},
        {{"readme.txt", "notes.sf2.bak"}, ""},
        {{}, ""},
    };
    const fs::path folder = fs::temp_directory_path() / ("kelmaris-sf-" + std::to_string(::getpid()));
    for (const SearchCase& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& name : c.files) std::ofstream(folder / name) << "x";
        const std::string found = kel::sound::FindSoundFont(folder.string());
        EXPECT_EQ(found, c.expected.empty() ? "" : (folder / c.expected).string());
    }
    fs::remove_all(folder);
    EXPECT_EQ(kel::sound::FindSoundFont((folder / "missing").string()), "");
}

TEST(SoundFontSearch, FollowsTheSystemsLinkAndSkipsBrokenOnes) {
    const fs::path folder = fs::temp_directory_path() / ("kelmaris-sfl-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_symlink(folder / "nowhere.sf2", folder / "default-GM.sf2");
    EXPECT_EQ(kel::sound::FindSoundFont(folder.string()), "");
    std::ofstream(folder / "real.sf2") << "x";
    fs::remove(folder / "default-GM.sf2");
    fs::create_symlink(folder / "real.sf2", folder / "default-GM.sf2");
    EXPECT_EQ(kel::sound::FindSoundFont(folder.string()), (folder / "default-GM.sf2").string());
    fs::remove_all(folder);
}

}  // namespace
