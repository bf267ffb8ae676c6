// A fresh working folder for one test, made the current directory while it
// lives and removed afterwards. The first one a test makes also points the
// runtime folder (XDG_RUNTIME_DIR) at a fresh folder of the test's own,
// which any further working folders of the test share, as the folders of
// one user do: whatever the game keeps in either never meets another test
// running at the same time.
#ifndef KELMARIS_TESTS_SUPPORT_WORK_FOLDER_H
#define KELMARIS_TESTS_SUPPORT_WORK_FOLDER_H

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/files.h"

namespace testsupport {

class WorkFolder {
public:
    // Made under the system's temporary folder unless another is given
    // (a memory-backed one, say). Aborts when it cannot be made: no test
    // can mean anything in someone else's folder.
    explicit WorkFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path());
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& Path() const { return work_; }

    // dat/ as the build made it.
    void LinkData() const;
    // dat/ holding every built file but one.
    void LinkDataWithout(const std::string& missing) const;
    // Writes dat/<name> (making dat/ when needed) and returns the path the
    // game would use for it: ".\dat\<name>".
    std::string PutData(const std::string& name, const Bytes& bytes) const;

private:
    std::filesystem::path base_;  // holds work/ and runtime/
    std::filesystem::path work_;
    std::filesystem::path previousDirectory_;
    bool ownsRuntime_ = false;
    std::optional<std::string> previousRuntime_;
};

}  // namespace testsupport

#endif
