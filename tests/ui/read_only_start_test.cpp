// The program started as a file manager or a terminal starts it, on a polar
// in a folder it cannot write, or in such a folder: the window works in the
// user's own folder, with a copy of the polar picked there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "shared_polar_folder.h"
#include "support/read_only_folder.h"

namespace polar {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The window program running offscreen in `folder` with `home` as HOME,
// ended when the test is done with it.
class RunningWindow {
public:
    RunningWindow(const std::vector<std::string>& arguments, const fs::path& folder,
                  const fs::path& home) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv{const_cast<char*>(GLIMRA_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(GLIMRA_PROGRAM, argv.data());
        ::_exit(127);
    }
    ~RunningWindow() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    // The folder it works in once it has started, or empty when it ended
    // or did not get there within ten seconds.
    fs::path workFolder(const fs::path& expected) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        fs::path now;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid_, nullptr, WNOHANG) != 0) return {};
            std::error_code error;
            now = fs::read_symlink("/proc/" + std::to_string(pid_) + "/cwd", error);
            if (now == expected) return now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return now;
    }

private:
    pid_t pid_ = -1;
};

// Waits up to ten seconds for `path` to exist.
bool appears(const fs::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class ReadOnlyStart : public SharedPolarFolder {
protected:
    ReadOnlyStart() {
        // The own folder exists: the built program has no installed examples
        // to make it from. A polar of the same name is there already.
        fs::create_directories(own);
        writeBytes(own / "Racer.pol", kOther);
    }
};

TEST_F(ReadOnlyStart, APolarOpenedThereIsShownFromACopyInTheOwnFolder) {
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const RunningWindow window({(shared / "Racer.pol").string()}, dir.path(), home);
    EXPECT_EQ(window.workFolder(own), own);
    // The copy is picked: its place in the list is remembered, its results written.
    ASSERT_TRUE(appears(own / "ferlo_line.txt"));
    EXPECT_EQ(readBytes(own / "Racer (2).pol"), kRacer);
    EXPECT_EQ(readBytes(own / "Racer.pol"), kOther);
    EXPECT_TRUE(appears(own / "frsmark1.dat"));
    EXPECT_EQ(readBytes(own / "frsmark1.dat"), " 1 \r\n");
    EXPECT_EQ(readBytes(own / "ferlo_line.txt").substr(0, 6), "Racer,");
    EXPECT_EQ(folderContents(shared), (std::map<std::string, std::string>{{"Racer.pol", kRacer}}));
}

TEST_F(ReadOnlyStart, StartedThereItWorksInTheOwnFolder) {
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const RunningWindow window({}, shared, home);
    EXPECT_EQ(window.workFolder(own), own);
    EXPECT_EQ(folderContents(shared), (std::map<std::string, std::string>{{"Racer.pol", kRacer}}));
}

}  // namespace
}  // namespace polar
