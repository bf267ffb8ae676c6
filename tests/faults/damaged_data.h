// A dat/ folder of the built files in which one is missing or damaged.
#ifndef KELMARIS_TESTS_FAULTS_DAMAGED_DATA_H
#define KELMARIS_TESTS_FAULTS_DAMAGED_DATA_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/work_folder.h"

namespace faults {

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

inline testsupport::Bytes Damaged(testsupport::Bytes bytes, Damage damage)
{
    switch (damage) {
    case Damage::Missing: break;
    case Damage::CutShort: bytes.resize(bytes.size() / 2); break;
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
inline void PrepareData(const testsupport::WorkFolder& folder, const std::string& name, Damage damage)
{
    folder.LinkDataWithout(name);
    if (damage == Damage::Missing) return;
    const std::filesystem::path built = std::filesystem::path(KELMARIS_DAT_DIR) / name;
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    folder.PutData(name, Damaged(testsupport::ReadBytes(built), damage));
}

}  // namespace faults

#endif
