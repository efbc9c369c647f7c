// Results that cannot be written make a failed run: a full disk, /dev/full,
// a pipe nobody reads and a closed standard output each end the run with
// "glimra: write error: REASON" and exit status 1.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "support/small_disk.h"

namespace polar {
namespace {

using namespace testing;

const std::string kSample = "Sample\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";
const std::string kPlr = "325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n";

struct Sink {
    const char* what;
    Output output;
    const char* reason;
};

const Sink kSinks[] = {
    {"/dev/full", {Output::To::File, "/dev/full"}, "No space left on device"},
    {"a closed pipe", {Output::To::ClosedPipe, {}}, "Broken pipe"},
    {"a closed standard output", {Output::To::Nowhere, {}}, "Bad file descriptor"},
};

TEST(WriteErrors, EveryModeFailsWhenItsResultsCannotBeWritten) {
    const std::vector<std::vector<std::string>> commands{
        {"--export-line", "Sample.pol"},
        {"--table", "Sample.pol"},
        {"--table", "--wing-loading", "40", "Sample.pol"},
        {"--summary", "Sample.pol"},
        {"--summary", "--csv", "Sample.pol"},
        {"--import", "Glider.plr"},
        {"--help"},
        {"--version"},
    };
    for (const Sink& sink : kSinks) {
        for (const auto& arguments : commands) {
            SCOPED_TRACE(std::string(sink.what) + ": " + arguments.front());
            TempDir dir;
            writeBytes(dir / "Sample.pol", kSample);
            writeBytes(dir / "Glider.plr", kPlr);
            const auto run = runProgram(arguments, dir.path(), "C.UTF-8", sink.output);
            EXPECT_EQ(run.exitCode, 1);
            // --summary notes the sample's minimum sink below its points first.
            const std::string note =
                "glimra: Sample.pol: note: minimum sink below the points: fitted, not measured\n";
            const std::string err = run.err.rfind(note, 0) == 0 && arguments.front() == "--summary"
                                        ? run.err.substr(note.size())
                                        : run.err;
            EXPECT_EQ(err, std::string("glimra: write error: ") + sink.reason + "\n");
        }
    }
}

TEST(WriteErrors, ProblemsBeforeComeFirstAndNothingFollows) {
    for (const Sink& sink : kSinks) {
        SCOPED_TRACE(sink.what);
        TempDir dir;
        writeBytes(dir / "Sample.pol", kSample);
        // The problem of the first file is told; the list then fails on the
        // second, and the third is no longer looked at.
        const auto run =
            runProgram({"--export-line", "Missing.pol", "Sample.pol", "Also missing.pol"},
                       dir.path(), "C.UTF-8", sink.output);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, std::string("glimra: Missing.pol: No such file or directory\n"
                                       "glimra: write error: ") +
                               sink.reason + "\n");
    }
}

TEST(WriteErrors, AnImportStopsAtTheFirstNameItCannotPrint) {
    TempDir dir;
    writeBytes(dir / "A.plr", kPlr);
    writeBytes(dir / "B.plr", kPlr);
    const auto run = runProgram({"--import", "A.plr", "B.plr"}, dir.path(), "C.UTF-8",
                                {Output::To::File, "/dev/full"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "glimra: write error: No space left on device\n");
    // A.pol is made whole; B.pol, whose name could not be told either, is not.
    EXPECT_EQ(readBytes(dir / "A.pol").substr(0, 8), "A\r\n90\r\n1");
    EXPECT_FALSE(std::filesystem::exists(dir / "B.pol"));
}

TEST(WriteErrors, AFullDiskIsAFailureNotAShortList) {
    TempDir dir;
    writeBytes(dir / "Sample.pol", kSample);
    std::filesystem::create_directory(dir / "disk");
    const SmallDisk disk(dir / "disk");
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
    ASSERT_TRUE(disk.fillLeaving(1));
    // 200 records of 53 bytes: more than the one block left.
    std::vector<std::string> arguments{"--export-line"};
    for (int i = 0; i < 200; ++i) arguments.push_back("Sample.pol");
    const auto run =
        runProgram(arguments, dir.path(), "C.UTF-8", {Output::To::File, dir / "disk" / "list.dat"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "glimra: write error: No space left on device\n");
    // Written up to the end of the block, and not a record beyond.
    EXPECT_LE(readBytes(dir / "disk" / "list.dat").size(), 4096u + 53u);

    // With room enough the same list is written whole.
    disk.empty();
    const auto whole =
        runProgram(arguments, dir.path(), "C.UTF-8", {Output::To::File, dir / "disk" / "list.dat"});
    EXPECT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(readBytes(dir / "disk" / "list.dat").size(), 200u * 53u);
}

}  // namespace
}  // namespace polar
