// SIGINT and SIGTERM during a mode that makes files: the program ends by the
// signal, and leaves neither a temporary file nor a new file that it has not
// named on its standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

const std::string kPlr = "525,0,100,-0.64,150,-1.26,200,-2.55,10.5\r\n";
const std::string kPolar = "Racer\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";
const std::string kPoints = "80,0.732\n100,0.722\n120,0.792\n140,0.922\n160,1.232\n";

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// How the process `pid` ended: the signal that ended it, 0 after an exit of
// its own, -1 when it did not end within ten seconds (it is then killed).
int endingSignal(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool appears(const std::filesystem::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A pipe nobody reads, filled so that only `room` more bytes go in: a write
// of the program beyond them waits for ever. No test code in the program
// makes it wait; a full pipe does, as a pager that stopped reading would.
struct FullPipe {
    int read = -1;
    int write = -1;
    std::size_t filled = 0;

    explicit FullPipe(std::size_t room) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        read = ends[0];
        write = ends[1];
        const int capacity = ::fcntl(write, F_GETPIPE_SZ);
        ::fcntl(write, F_SETFL, O_NONBLOCK);
        const std::string filler(static_cast<std::size_t>(capacity) - room, 'x');
        while (filled < filler.size()) {
            const ssize_t put = ::write(write, filler.data() + filled, filler.size() - filled);
            if (put <= 0) break;
            filled += static_cast<std::size_t>(put);
        }
        ::fcntl(write, F_SETFL, 0);  // the program writes as to any pipe
    }
    ~FullPipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
    // What came after the filler, once every writer is gone.
    std::string rest() {
        ::close(write);
        write = -1;
        std::string all;
        char buffer[4096];
        for (ssize_t got; (got = ::read(read, buffer, sizeof buffer)) > 0;)
            all.append(buffer, static_cast<std::size_t>(got));
        return all.substr(std::min(filled, all.size()));
    }
};

TEST(Interruption, RemovesTheNewFileThatItCouldNotNameYet) {
    // The first file is made and named; the second is made, but its name
    // cannot get out, as the pipe is full: the signal finds it there.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> files;
        std::string named;    // printed and kept
        std::string unnamed;  // made, then removed
        std::size_t room;     // for what is printed
        int signal;
    } cases[] = {
        {"--import",
         {"--import", "A.plr", "B.plr"},
         {{"A.plr", kPlr}, {"B.plr", kPlr}},
         "A.pol",
         "B.pol",
         6,
         SIGINT},
        {"--export-plr",
         {"--export-plr", "A.pol", "B.pol"},
         {{"A.pol", kPolar}, {"B.pol", kPolar}},
         "A.plr",
         "B.plr",
         6,
         SIGTERM},
        {"--fit --output",
         {"--fit", "--name", "N", "--weight", "300", "--area", "10", "--output", "N.pol", "p.csv"},
         {{"p.csv", kPoints}},
         "",
         "N.pol",
         0,
         SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::set<std::string> before;
        for (const auto& [name, bytes] : c.files) {
            writeBytes(dir / name, bytes);
            before.insert(name);
        }
        FullPipe out(c.room);
        ASSERT_GT(out.filled, 0u);
        const pid_t program = startProgram(c.arguments, dir.path(), out.write);
        ASSERT_GT(program, 0);
        ASSERT_TRUE(appears(dir / c.unnamed));
        ::kill(program, c.signal);
        EXPECT_EQ(endingSignal(program), c.signal);

        EXPECT_EQ(out.rest(), c.named.empty() ? "" : c.named + "\n");
        std::set<std::string> expected = before;
        if (!c.named.empty()) expected.insert(c.named);
        EXPECT_EQ(namesIn(dir.path()), expected);
    }
}

// strace's path, where it can trace a child here.
std::string usableStrace() {
    for (const char* path : {"/usr/bin/strace", "/bin/strace"}) {
        if (::access(path, X_OK) != 0) continue;
        const std::string probe = std::string(path) + " -o /dev/null true >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return path;
    }
    return {};
}

TEST(Interruption, RemovesTheTemporaryFileBeingWritten) {
    const std::string strace = usableStrace();
    if (strace.empty()) GTEST_SKIP() << "strace is missing or cannot trace here";
    // The signal comes from outside, as a user's would, when the temporary
    // file is synced: written, not yet renamed. strace then ends by the
    // same signal as the program.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> files;
        int signal;
    } cases[] = {
        {"--import", {"--import", "A.plr"}, {{"A.plr", kPlr}}, SIGINT},
        {"--export-plr", {"--export-plr", "A.pol"}, {{"A.pol", kPolar}}, SIGTERM},
        {"--fit --output",
         {"--fit", "--name", "N", "--weight", "300", "--area", "10", "--output", "N.pol", "p.csv"},
         {{"p.csv", kPoints}},
         SIGINT},
        {"--chart over an older picture",
         {"--chart", "chart.png", "A.pol"},
         {{"A.pol", kPolar}, {"chart.png", "older"}},
         SIGTERM},
        {"--speed-card", {"--speed-card", "card.pdf", "A.pol"}, {{"A.pol", kPolar}}, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const auto& [name, bytes] : c.files) writeBytes(dir / name, bytes);
        const std::string inject =
            std::string("inject=fsync:signal=") + (c.signal == SIGINT ? "INT" : "TERM") + ":when=1";
        const int devNull = ::open("/dev/null", O_WRONLY);
        const pid_t program =
            startProgram(c.arguments, dir.path(), devNull,
                         {strace, "-f", "-o", "/dev/null", "-e", "trace=fsync", "-e", inject});
        ::close(devNull);
        ASSERT_GT(program, 0);
        EXPECT_EQ(endingSignal(program), c.signal);
        // What was there before, as it was, and nothing else.
        std::set<std::string> names;
        for (const auto& [name, bytes] : c.files) {
            names.insert(name);
            EXPECT_EQ(readBytes(dir / name), bytes) << name;
        }
        EXPECT_EQ(namesIn(dir.path()), names);
    }
}

}  // namespace
}  // namespace polar
