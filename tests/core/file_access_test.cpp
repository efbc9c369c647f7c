// Reading and replacing files in a folder that holds hostile things.
#include "core/file_access.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/guarded_child.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using namespace std::chrono_literals;
using testing::ChildEnd;
using testing::readBytes;
using testing::runInChild;
using testing::Special;
using testing::TempDir;
using testing::writeBytes;

// The user and group id a child running as root switches to, and the owner given to files such a
// child must own.
constexpr uid_t kNobody = 65534;
// A child's way of saying that the test cannot run here.
constexpr int kCannotRun = 77;

// Returns the permission bits together with the setuid, setgid and sticky bits. The stat buffer
// starts zeroed, so if stat fails the mode reads as 0.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Lists the directory's names as a set. Comparing the whole set shows any temporary file a call
// left behind.
std::set<std::string> namesIn(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Sets the modification time back by the given age, two minutes by default, so that the leftover
// cleanup sees the file as old.
void makeOld(const std::filesystem::path& path,
             std::chrono::minutes age = std::chrono::minutes(2)) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

// Fifos, a link to a fifo, a socket, a directory and a link to a device must all fail with
// NotRegular rather than be read. A fifo with no writer would otherwise block.
TEST(ReadRegularFile, NamesWhatIsNotARegularFileAtOnce) {
    for (Special kind : {Special::Fifo, Special::LinkToFifo, Special::Socket, Special::Directory,
                         Special::LinkToDevZero}) {
        TempDir dir;
        const auto path = dir / "f";
        ASSERT_TRUE(makeSpecial(kind, path)) << nameOf(kind);
        // In a child with a deadline: a read that waits fails instead of hanging.
        const ChildEnd end = runInChild([&] {
            // A bound of 1 MiB; the bound plays no part when the path is refused.
            const auto read = readRegularFile(path, 1 << 20);
            const auto* failure = std::get_if<ReadFailure>(&read);
            return failure && failure->problem == ReadProblem::NotRegular &&
                           readFailureText(*failure) == "is not a regular file"
                       ? 0
                       : 1;
        });
        // Passes only when the child exited with code 0. A hang or a signal is given in text by
        // describe().
        EXPECT_TRUE(end.exited && end.code == 0) << nameOf(kind) << ": " << end.describe();
    }
}

// A missing path, a dangling link and a path below a regular file (ENOTDIR) all count as Missing.
// The reason is the system's error text.
TEST(ReadRegularFile, TellsMissingFromUnreadableInTheSystemsWords) {
    TempDir dir;
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
    writeBytes(dir / "file", "x");
    const struct {
        std::filesystem::path path;
        ReadProblem problem;
        std::string reason;
    } cases[] = {
        {dir / "missing", ReadProblem::Missing, "No such file or directory"},
        {dir / "dangling", ReadProblem::Missing, "No such file or directory"},
        {dir / "file" / "below a file", ReadProblem::Missing, "Not a directory"},
    };
    for (const auto& c : cases) {
        const auto read = readRegularFile(c.path, 16);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(read)) << c.path;
        EXPECT_EQ(std::get<ReadFailure>(read).problem, c.problem) << c.path;
        EXPECT_EQ(readFailureText(std::get<ReadFailure>(read)), c.reason) << c.path;
    }

    // A file its reader may not read, read as a user without root rights.
    std::filesystem::permissions(dir / "file", std::filesystem::perms::none);
    ::chmod(dir.path().c_str(), 0755);
    // When root, the child drops to kNobody. setgroups and setgid must come before setuid, since
    // after setuid the process may no longer change its groups.
    const ChildEnd end = runInChild([&] {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return kCannotRun;
        const auto read = readRegularFile(dir / "file", 16);
        const auto* failure = std::get_if<ReadFailure>(&read);
        return failure && failure->problem == ReadProblem::Unreadable &&
                       readFailureText(*failure) == "Permission denied"
                   ? 0
                   : 1;
    });
    // Code 77 from the child means it could not give up root, so the test is skipped rather than
    // failed.
    if (end.exited && end.code == kCannotRun) GTEST_SKIP() << "no unprivileged user to test as";
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
}

// The limits are 0, 10, one past 64 KiB, below the size, the exact size and above the size. substr
// clamps, so each read must equal the first min(limit, size) bytes.
TEST(ReadRegularFile, ReadsAtMostTheBound) {
    TempDir dir;
    const std::string bytes = std::string(300000, 'x') + "end";
    writeBytes(dir / "f", bytes);
    for (std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{65537},
                              std::size_t{200000}, bytes.size(), std::size_t{1} << 20}) {
        EXPECT_EQ(readFileBytes(dir / "f", limit), bytes.substr(0, limit)) << limit;
    }
}

// With a caller's ReadBuffer the result is an optional failure, empty on success, and the bytes
// stay in the buffer.
TEST(ReadRegularFile, AKeptBufferHoldsOnlyWhatTheLastReadGave) {
    TempDir dir;
    const std::string longer = std::string(200000, 'x') + "end";
    writeBytes(dir / "long", longer);
    writeBytes(dir / "short", "nine");
    writeBytes(dir / "empty", "");
    ReadBuffer buffer;
    // Longer, shorter and empty in turn: nothing of an earlier file shows.
    const std::pair<const char*, std::string> reads[] = {
        {"long", longer}, {"short", "nine"}, {"empty", ""}, {"long", longer}, {"short", "nine"}};
    for (const auto& [name, bytes] : reads) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readRegularFile(dir / name, 1 << 20, buffer).has_value());
        EXPECT_EQ(buffer.bytes(), bytes);
    }
    // A bound below the file's size fills the buffer with that many bytes only.
    EXPECT_FALSE(readRegularFile(dir / "long", 70000, buffer).has_value());
    EXPECT_EQ(buffer.bytes(), longer.substr(0, 70000));
    // A failed read leaves no bytes.
    EXPECT_EQ(readRegularFile(dir / "missing", 1 << 20, buffer).value().problem,
              ReadProblem::Missing);
    EXPECT_EQ(buffer.bytes(), "");
    // A directory read through a buffer is refused as NotRegular and leaves the buffer empty too.
    EXPECT_EQ(readRegularFile(dir.path(), 1 << 20, buffer).value().problem,
              ReadProblem::NotRegular);
    EXPECT_EQ(buffer.bytes(), "");
}

// The callback sees the bytes read so far, and returning true stops the read. The first chunk
// already holds a newline, so it is asked once and the result is a strict prefix of the 500000
// bytes.
TEST(ReadRegularFile, StopsOnceEnoughIsRead) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "line\n";
    writeBytes(dir / "f", bytes);
    int asked = 0;
    const auto read = readRegularFile(dir / "f", bytes.size(), [&](std::string_view got) {
        ++asked;
        return got.find('\n') != std::string_view::npos;
    });
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    const std::string& got = std::get<std::string>(read);
    EXPECT_EQ(asked, 1);
    EXPECT_LT(got.size(), bytes.size());
    EXPECT_EQ(got, bytes.substr(0, got.size()));
}

// A 64 GiB sparse file is read in a child limited to 512 MiB with a 60 s deadline. A 1 MiB bound
// must then cost about 1 MiB, and the holes read back as zero bytes.
TEST(ReadRegularFile, AFileFarLargerThanMemoryCostsOnlyTheBound) {
    if (testing::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs more address space";
    TempDir dir;
    const auto path = dir / "huge";
    writeBytes(path, "");
    std::error_code error;
    std::filesystem::resize_file(path, std::uintmax_t{64} << 30, error);  // sparse: no disk used
    if (error) GTEST_SKIP() << "no sparse file of 64 GiB here: " << error.message();
    const ChildEnd end = runInChild(
        [&] {
            const auto bytes = readFileBytes(path, 1 << 20);
            return bytes && bytes->size() == (1u << 20) &&
                           std::all_of(bytes->begin(), bytes->end(), [](char c) { return c == 0; })
                       ? 0
                       : 1;
        },
        60s, rlim_t{512} << 20);
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
}

// umask 022 makes a new file's mode predictable: 0666 & ~022 = 0644. A replaced file must keep its
// old mode, even the bits the mask would clear, as in 0606 and 0755. The old mask is restored at
// the end.
TEST(ReplaceFile, KeepsThePermissionBitsOfTheFileItReplaces) {
    const mode_t previousMask = ::umask(022);
    for (mode_t mode : {0600u, 0640u, 0664u, 0606u, 0755u}) {
        TempDir dir;
        writeBytes(dir / "ferlo_line.txt", "old");
        ::chmod((dir / "ferlo_line.txt").c_str(), mode);
        EXPECT_FALSE(replaceFile(dir.path(), "ferlo_line.txt", "new")) << std::oct << mode;
        EXPECT_EQ(readBytes(dir / "ferlo_line.txt"), "new");
        EXPECT_EQ(modeOf(dir / "ferlo_line.txt"), mode) << std::oct << mode;
    }
    // A new file gets what the user's mask allows.
    TempDir dir;
    EXPECT_FALSE(replaceFile(dir.path(), "pol.lst", "new"));
    EXPECT_EQ(modeOf(dir / "pol.lst"), mode_t{0644});
    ::umask(previousMask);
}

// A file with no owner write bit (0444, 0400) is refused with kReadOnlyReason and no temporary is
// left. 0644 and 0200 are replaced, keeping their mode.
TEST(ReplaceFile, LeavesAFileItsOwnerMadeReadOnly) {
    const struct {
        mode_t mode;
        bool replaced;
    } cases[] = {{0444, false}, {0400, false}, {0644, true}, {0200, true}};
    for (const auto& c : cases) {
        TempDir dir;
        const auto path = dir / "ferlo_line.txt";
        writeBytes(path, "old");
        ::chmod(dir.path().c_str(), 0777);
        // Under root the file goes to kNobody so that the child dropping to that user owns it.
        if (::geteuid() == 0 && ::chown(path.c_str(), kNobody, kNobody) != 0)
            GTEST_SKIP() << "cannot hand the file to an unprivileged user";
        ::chmod(path.c_str(), c.mode);
        // As a user without root rights: root may replace any file.
        const ChildEnd end = runInChild([&] {
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return kCannotRun;
            // A folder the child cannot write to or search would test nothing, so the test is
            // skipped.
            if (::access(dir.path().c_str(), W_OK | X_OK) != 0) return kCannotRun;
            const auto failure = replaceFile(dir.path(), "ferlo_line.txt", "new");
            if (c.replaced) return !failure && modeOf(path) == c.mode ? 0 : 1;
            const bool reported = failure && failure->fileName == "ferlo_line.txt" &&
                                  failure->reason == kReadOnlyReason;
            // Code 2 tells a wrong report or a leftover file apart from a wrong replacement, which
            // is code 1.
            return reported && namesIn(dir.path()).size() == 1 ? 0 : 2;
        });
        if (end.exited && end.code == kCannotRun) GTEST_SKIP() << "no unprivileged user to test as";
        EXPECT_TRUE(end.exited && end.code == 0) << std::oct << c.mode << ": " << end.describe();
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(readBytes(path), c.replaced ? "new" : "old") << std::oct << c.mode;
    }
}

// Root bypasses the permission bits, so here the read-only file is replaced, yet its 0444 mode
// must carry over.
TEST(ReplaceFile, RootReplacesAReadOnlyFileAndKeepsItReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    TempDir dir;
    writeBytes(dir / "tabtext.dat", "old");
    ::chmod((dir / "tabtext.dat").c_str(), 0444);
    EXPECT_FALSE(replaceFile(dir.path(), "tabtext.dat", "new"));
    EXPECT_EQ(readBytes(dir / "tabtext.dat"), "new");
    EXPECT_EQ(modeOf(dir / "tabtext.dat"), mode_t{0444});
}

// Whether the link points at a file or at nothing, the name must end as a regular file of its own.
// Neither the link's target "elsewhere" nor "planted" may be touched or created.
TEST(ReplaceFile, ALinkUnderTheNameIsReplacedAndNeverFollowed) {
    TempDir dir;
    writeBytes(dir / "elsewhere", "theirs");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "pol.lst");
    std::filesystem::create_symlink(dir / "planted", dir / "tabtext.dat");
    for (const char* name : {"pol.lst", "tabtext.dat"}) {
        EXPECT_FALSE(replaceFile(dir.path(), name, "new")) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / name)));
        EXPECT_EQ(readBytes(dir / name), "new");
    }
    EXPECT_EQ(readBytes(dir / "elsewhere"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(dir / "planted"));
}

// 200 directories and 200 files under temporary-like names must not block a write. 402 names are
// 400 leftovers plus the two written files: replaceFile removes none of them and leaves none of
// its own.
TEST(ReplaceFile, NoNumberOfLeftoversLocksAFileOut) {
    TempDir dir;
    for (int i = 0; i < 200; ++i) {
        std::filesystem::create_directory(dir / (".tabtext.dat.tmp" + std::to_string(i)));
        writeBytes(dir / (".pol.lst.tmp" + std::to_string(i)), "left");
    }
    for (const char* name : {"tabtext.dat", "pol.lst"}) {
        EXPECT_FALSE(replaceFile(dir.path(), name, "new")) << name;
        EXPECT_EQ(readBytes(dir / name), "new");
    }
    EXPECT_EQ(namesIn(dir.path()).size(), 402u);
}

// Names of 244, 244, 255 and 226 bytes must each be created and replaced. The 256-byte name must
// fail with the system's text and leave nothing.
TEST(WriteFile, NamesUpToTheFoldersLongestAreWritten) {
    std::string umlauts;
    for (int i = 0; i < 120; ++i) umlauts += "\xC3\xBC";  // ü in UTF-8: 240 bytes
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"a 240-character stem", std::string(240, 'x') + ".pol"},
        {"a stem of 240 bytes of two-byte characters", umlauts + ".pol"},
        {"as long as the folder takes", std::string(251, 'y') + ".pol"},
        {"short enough for the marks", std::string(222, 'z') + ".pol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        EXPECT_FALSE(createNewFile(dir.path(), c.name, "made"));
        EXPECT_EQ(readBytes(dir / c.name), "made");
        EXPECT_FALSE(replaceFile(dir.path(), c.name, "replaced"));
        EXPECT_EQ(readBytes(dir / c.name), "replaced");
        // Only the target remains, so neither create nor replace left a temporary name behind.
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{c.name});
    }
    TempDir dir;
    const std::string tooLong = std::string(252, 'x') + ".pol";
    const auto failure = createNewFile(dir.path(), tooLong, "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "File name too long");
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

// Per these cases, a temporary is "." + a listed target + ".tmp" + one or more digits, or "." +
// target + ".glimra-" + sixteen lowercase hex digits + ".tmp". Anything else, or another file's
// stem, is not one.
TEST(TemporaryNames, BelongOnlyToTheFilesNamed) {
    const std::vector<std::string> targets{"tabtext.dat", "pol.lst"};
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".tabtext.dat.glimra-0123456789abcdef.tmp", true},
        {".pol.lst.tmp0", true},
        {".pol.lst.tmp123", true},
        {".pol.lst.tmp", false},
        {".pol.lst.tmpx", false},
        {".pol.lst.tmp1x", false},
        {"pol.lst.tmp0", false},
        {".ferlo_line.txt.tmp0", false},
        {".pol.lst.glimra-0123.tmp", false},
        {".pol.lst.glimra-0123456789ABCDEF.tmp", false},
        {".pol.lst.glimra-0123456789abcdef.tmpx", false},
        {".pol.lst.glimra-0123456789abcdeg.tmp", false},
        {"pol.lst", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isTemporaryNameOf(c.name, targets), c.temporary) << c.name;
}

// Old temporaries of the listed targets, in both forms, are removed. Fresh ones, names matching no
// form, and a directory or link under a matching name all stay.
TEST(Leftovers, OldOnesAreRemovedAndNothingElse) {
    TempDir dir;
    std::set<std::string> kept;
    auto make = [&](const std::string& name, bool old, bool stays) {
        writeBytes(dir / name, "x");
        if (old) makeOld(dir / name);
        if (stays) kept.insert(name);
    };
    for (int i = 0; i < 100; ++i) {
        make(".tabtext.dat.tmp" + std::to_string(i), true, false);
        char digits[17];
        // Prints sixteen lowercase hex digits, the length the long form needs.
        std::snprintf(digits, sizeof digits, "%016x", i * 7919);
        make(".pol.lst.glimra-" + std::string(digits) + ".tmp", true, false);
    }
    // A write of another run under way.
    make(".ferlo_line.txt.tmp7", false, true);
    make(".pol.lst.glimra-00000000000000ff.tmp", false, true);
    // Not the program's own, however old.
    for (const char* name : {"tabtext.dat", ".pol.lst.tmpx", "notes.tmp", ".other.tmp3",
                             "pol.lst.tmp4", ".unknown.txt.tmp1"})
        make(name, true, true);
    std::filesystem::create_directory(dir / ".pol.lst.tmp999");
    std::filesystem::create_symlink(dir / "tabtext.dat", dir / ".pol.lst.tmp998");
    kept.insert({".pol.lst.tmp999", ".pol.lst.tmp998"});

    const std::set<std::string> present = namesIn(dir.path());
    // The names present are passed in as a list, together with the targets whose temporaries may
    // be removed.
    removeLeftoverTemporaries(dir.path(), {present.begin(), present.end()},
                              {"tabtext.dat", "pol.lst", "ferlo_line.txt"});
    EXPECT_EQ(namesIn(dir.path()), kept);
}

// A temporary in the glimra form with any stem, even an empty one, goes once older than an hour:
// 61 minutes goes, 59 stays. The digit form of unlisted files, uppercase hex and any other shape
// stay, as does an old directory.
TEST(Leftovers, TemporariesOfOtherFilesGoAfterAnHour) {
    TempDir dir;
    const struct {
        std::string name;
        int minutesOld;
        bool stays;
    } cases[] = {
        {".Glider.pol.glimra-0123456789abcdef.tmp", 61, false},
        {".Racer 15m.plr.glimra-00000000000000ff.tmp", 120, false},
        {".chart.png.glimra-fedcba9876543210.tmp", 24 * 60, false},
        {"..glimra-0123456789abcdef.tmp", 61, false},  // a name shortened to nothing
        {".glimra-0123456789abcdef.tmp", 120, true},
        {".Glider.pol.glimra-0123456789abcdee.tmp", 59, true},  // an import under way, perhaps
        {".Glider.pol.glimra-0123456789ABCDEF.tmp", 120, true},
        {"Glider.pol.glimra-0123456789abcdef.tmp", 120, true},
        {".Glider.pol.glimra-0123456789abcdef.tmp~", 120, true},
        {".Glider.pol.tmp123", 120, true},
        {".Glider.pol.glimra-0123456789abcd.tmp", 120, true},
    };
    std::set<std::string> kept;
    for (const auto& c : cases) {
        writeBytes(dir / c.name, "x");
        makeOld(dir / c.name, std::chrono::minutes(c.minutesOld));
        if (c.stays) kept.insert(c.name);
    }
    std::filesystem::create_directory(dir / ".Old.pol.glimra-0000000000000001.tmp");
    makeOld(dir / ".Old.pol.glimra-0000000000000001.tmp", std::chrono::minutes(120));
    kept.insert(".Old.pol.glimra-0000000000000001.tmp");

    const std::set<std::string> present = namesIn(dir.path());
    // Neither target here matches these stems, so only the age rule for other files applies.
    removeLeftoverTemporaries(dir.path(), {present.begin(), present.end()},
                              {"tabtext.dat", "pol.lst"});
    EXPECT_EQ(namesIn(dir.path()), kept);
}

}  // namespace
}  // namespace polar
