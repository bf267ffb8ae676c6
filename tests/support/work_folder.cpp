/*
 * Gives a test its own directory tree and switches the process into it, then undoes both on
 * destruction. The current directory, the environment and the live-folder count are process-wide,
 * so folders that overlap must be destroyed in reverse order of making. The data methods fill
 * work/dat by symlink or by writing files.
 */
#include "tests/support/work_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>

namespace testsupport {
namespace fs = std::filesystem;

namespace {
int g_liveFolders = 0;
}

WorkFolder::WorkFolder(const fs::path& under)
{
    std::string pattern = (under / "kelmaris-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::abort();
    }
    base_ = pattern;
    work_ = base_ / "work";
    const fs::path runtime = base_ / "runtime";
    // The runtime folder is the user's alone, as the system makes it.
    if (mkdir(work_.c_str(), 0755) != 0 || mkdir(runtime.c_str(), 0700) != 0) {
        std::perror(base_.c_str());
        std::abort();
    }
    // Only a folder made while no other is alive takes over XDG_RUNTIME_DIR, and only that one
    // restores it.
    ownsRuntime_ = g_liveFolders++ == 0;
    if (ownsRuntime_) {
        if (const char* runtimeBefore = getenv("XDG_RUNTIME_DIR")) previousRuntime_ = runtimeBefore;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    previousDirectory_ = fs::current_path();
    fs::current_path(work_);
}

WorkFolder::~WorkFolder()
{
    std::error_code ignored;
    // Step out before the tree is deleted, so the process is not left in a removed directory.
    fs::current_path(previousDirectory_, ignored);
    g_liveFolders--;
    if (ownsRuntime_ && previousRuntime_) {
        setenv("XDG_RUNTIME_DIR", previousRuntime_->c_str(), 1);
    } else if (ownsRuntime_) {
        unsetenv("XDG_RUNTIME_DIR");
    }
    // A test may have taken the write permission away to see a write fail.
    for (auto it = fs::recursive_directory_iterator(base_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // is_directory follows symlinks, so the second test keeps a linked dat/ from having the
        // permissions of the built data changed.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    // remove_all deletes symlinks themselves, not their targets, so the built data survives.
    fs::remove_all(base_, ignored);
}

void WorkFolder::LinkData() const
{
    fs::create_directory_symlink(KELMARIS_DAT_DIR, work_ / "dat");
}

void WorkFolder::LinkDataWithout(const std::string& missing) const
{
    fs::create_directory(work_ / "dat");
    for (const auto& entry : fs::directory_iterator(KELMARIS_DAT_DIR)) {
        if (entry.path().filename() != missing) {
            fs::create_symlink(entry.path(), work_ / "dat" / entry.path().filename());
        }
    }
}

std::string WorkFolder::PutData(const std::string& name, const Bytes& bytes) const
{
    fs::create_directories(work_ / "dat");
    WriteBytes(work_ / "dat" / name, bytes);
    return ".\\dat\\" + name;
}

}  // namespace testsupport
