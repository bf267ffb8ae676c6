// A fresh working directory for one test, removed afterwards.
#ifndef KELMARIS_TESTS_PLATFORM_CORE_TEMP_DIR_H
#define KELMARIS_TESTS_PLATFORM_CORE_TEMP_DIR_H

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Makes a uniquely named folder the process's working directory for the object's lifetime, so
// relative file names land there, then restores the previous one.
class TempWorkingDir {
public:
    TempWorkingDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelmaris-core-XXXXXX").string();
        // mkdtemp writes the final name into the string itself, so path_ is taken only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempWorkingDir() {
        // Leave the folder before deleting it; the error_code overload keeps a failed removal from
        // throwing.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempWorkingDir(const TempWorkingDir&) = delete;
    TempWorkingDir& operator=(const TempWorkingDir&) = delete;

    // A file that cannot be opened gives an empty string.
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

#endif
