// Where the second-copy lock lives and what happens when none can be had:
// the user's runtime folder, the private folder in /tmp without one, and a
// game that runs on, saying so, where the lock cannot be taken.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/library/instance_lock.h"
#include "platform/platform.h"
#include "tests/support/work_folder.h"

namespace {

namespace fs = std::filesystem;
using kel::library::PrivateFolderIn;
using kel::library::UserRuntimeFolder;

// What UserRuntimeFolder answers with XDG_RUNTIME_DIR as given (nullptr:
// unset); asked in a child, so the test's own environment stays.
std::string RuntimeFolderWith(const char* runtimeDir) {
    int answer[2];
    if (pipe(answer) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (runtimeDir) {
            setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        std::string error;
        const std::optional<std::string> folder = UserRuntimeFolder(&error);
        const std::string text = folder ? *folder : "none: " + error;
        (void)!write(answer[1], text.data(), text.size());
        _exit(0);
    }
    close(answer[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(answer[0]);
    waitpid(child, nullptr, 0);
    return text;
}

TEST(UserRuntimeFolder, IsTheRuntimeFolderOrElseTheUsersOwnFolderInTmp) {
    const std::string own = "/tmp/kelmaris-" + std::to_string(geteuid());
    EXPECT_EQ(RuntimeFolderWith("/run/user/4321"), "/run/user/4321");
    // A relative or empty setting is no runtime folder.
    EXPECT_EQ(RuntimeFolderWith("relative/folder"), own);
    EXPECT_EQ(RuntimeFolderWith(""), own);
    EXPECT_EQ(RuntimeFolderWith(nullptr), own);

    struct stat info {};
    ASSERT_EQ(lstat(own.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST(PrivateFolderIn, IsMadeForTheUserAloneAndRefusedWhenAnyoneElseCouldUseIt) {
    testsupport::WorkFolder base;
    const std::string folder = fs::current_path().string() + "/kelmaris-" + std::to_string(geteuid());
    std::string error;

    EXPECT_EQ(PrivateFolderIn(fs::current_path().string(), &error), folder);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Found again as it is.
    EXPECT_EQ(PrivateFolderIn(fs::current_path().string(), &error), folder);

    struct Refused {
        const char* name;
        bool rootOnly;  // only root can give a folder away
        std::function<void()> make;
    };
    const Refused refused[] = {
        {"others may enter it", false,
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0755);
         }},
        {"a link to a folder of the user's", false,
         [&] {
             fs::create_directory("elsewhere", fs::current_path());
             chmod("elsewhere", 0700);
             fs::create_directory_symlink(fs::current_path() / "elsewhere", folder);
         }},
        {"a file", false, [&] { close(creat(folder.c_str(), 0600)); }},
        {"another user's", true,
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0700);
             (void)!chown(folder.c_str(), 65534, 65534);
         }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        if (r.rootOnly && geteuid() != 0) continue;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        r.make();
        error.clear();
        EXPECT_EQ(PrivateFolderIn(fs::current_path().string(), &error), std::nullopt);
        EXPECT_NE(error.find(folder), std::string::npos) << error;
    }
}

TEST(SecondCopyLock, WhereNoneCanBeHadTheGameRunsAndSaysSoInAppLog) {
    headless::Reset();
    testsupport::WorkFolder dir;
    // The lock file's name taken by a folder: no lock can be made there.
    fs::create_directory("Kelmaris.lock");
    ASSERT_EQ(InitLibrary(), 0);
    EXPECT_TRUE(headless::Display().open);
    const std::string log = testsupport::ReadText("AppLog.txt");
    EXPECT_NE(log.find("No check for a second copy (./Kelmaris.lock: Is a directory): this one runs without it"),
              std::string::npos)
        << log;
    EndLibrary();
    headless::Reset();
}

}  // namespace
