/*
 * Probes two fixed names first and scans the folder only when both fail; filesystem errors mean
 * fewer matches, not exceptions.
 */
#include "platform/sound/soundfont_search.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kel::sound {
namespace {

bool IsSoundFontFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;  // follows links
    const std::string extension = path.extension().string();
    // Case matters here: FONT.SF2 is passed over.
    return extension == ".sf2" || extension == ".sf3";
}

}  // namespace

std::string FindSoundFont(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path base(folder);
    for (const char* preferred : {"TimGM6mb.sf2", "default-GM.sf2"}) {
        if (IsSoundFontFile(base / preferred)) return (base / preferred).string();
    }
    std::vector<std::string> others;
    std::error_code error;
    // A missing folder sets error at once, so nothing is collected; an error midway keeps the
    // paths already found.
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        if (IsSoundFontFile(it->path())) others.push_back(it->path().string());
    }
    if (others.empty()) return {};
    // Directory order is unspecified; the smallest path makes the choice repeatable: b.sf2, a.sf3
    // gives a.sf3.
    return *std::min_element(others.begin(), others.end());
}

}  // namespace kel::sound
