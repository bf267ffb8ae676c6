// Which SoundFont the music uses, among what a folder holds.
#include "platform/sound/soundfont_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/work_folder.h"

namespace {

namespace fs = std::filesystem;

struct SearchCase {
    std::vector<std::string> files;
    std::string expected;  // empty: none
};

TEST(SoundFontSearch, PrefersTimGM6mbThenTheSystemDefaultThenAnyByName) {
    // Beta.sf3 before Zeta.sf2 shows that both extensions count and the name decides, while a name
    // that merely contains .sf2 does not qualify.
    const std::vector<SearchCase> cases = {
        {{"FluidR3_GM.sf2", "default-GM.sf2", "TimGM6mb.sf2"}, "TimGM6mb.sf2"},
        {{"FluidR3_GM.sf2", "default-GM.sf2"}, "default-GM.sf2"},
        {{"Zeta.sf2", "Beta.sf3", "readme.txt"}, "Beta.sf3"},
        {{"readme.txt", "notes.sf2.bak"}, ""},
        {{}, ""},
    };
    testsupport::WorkFolder work;
    const fs::path folder = work.Path() / "soundfonts";
    for (const SearchCase& c : cases) {
        // Cleared for each case, or a preferred file left from the one before would win again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const std::string& name : c.files) std::ofstream(folder / name) << "x";
        const std::string found = kel::sound::FindSoundFont(folder.string());
        // No match is compared with an empty string on its own, because folder / "" would still
        // give a path.
        EXPECT_EQ(found, c.expected.empty() ? "" : (folder / c.expected).string());
    }
    EXPECT_EQ(kel::sound::FindSoundFont((work.Path() / "missing").string()), "");
}

TEST(SoundFontSearch, FollowsTheSystemsLinkAndSkipsBrokenOnes) {
    testsupport::WorkFolder work;
    const fs::path folder = work.Path();
    fs::create_symlink(folder / "nowhere.sf2", folder / "default-GM.sf2");
    EXPECT_EQ(kel::sound::FindSoundFont(folder.string()), "");
    std::ofstream(folder / "real.sf2") << "x";
    // The broken link has to go first, as create_symlink throws when the name exists. real.sf2
    // stays in the folder, so the result shows that the default name wins and that the link's own
    // path comes back, not its target's.
    fs::remove(folder / "default-GM.sf2");
    fs::create_symlink(folder / "real.sf2", folder / "default-GM.sf2");
    EXPECT_EQ(kel::sound::FindSoundFont(folder.string()), (folder / "default-GM.sf2").string());
}

}  // namespace
