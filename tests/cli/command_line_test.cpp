// The program on the command line, run as a process without a display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

// The sample polar, one value per line with CR LF endings: a name, three speeds, the sinks at
// those speeds, then weight and wing area. 350 on 10.5 gives the 33.33 wing loading that the
// summary tests look for.
const std::string kSample = "Sample\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";

// Each test gets a fresh temporary folder holding the sample, the files a run might touch and the
// broken polars. The snapshot taken after seeding lets a test check that a run wrote, changed and
// removed nothing. Tests that add files of their own do not call expectNothingWritten.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(dir / "Sample.pol", kSample);
        // A folder the program works in: none of these may change.
        writeBytes(dir / "frsmark1.dat", " 0 \r\n");
        writeBytes(dir / "tabtext.dat", "old table\r\n");
        writeBytes(dir / "pol.lst", "old list\r\n");
        writeBytes(dir / "ferlo_line.txt", "old line\r\n");
        writeBytes(dir / "Short.pol", "Short\r\n90\r\n");
        // Zero.pol is a link to a character device, not a regular file. The problem test expects
        // every mode to refuse it by its type. Reading /dev/zero would never reach an end.
        std::filesystem::create_symlink("/dev/zero", dir / "Zero.pol");
        // Level.pol gives 90 as both its first and second speed, so two of its three speeds are
        // equal.
        writeBytes(dir / "Level.pol",
                   "Level\r\n90\r\n90\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n");
        // The snapshot is taken after every seeding write, so it holds the folder exactly as each
        // test finds it.
        before = folderContents(dir.path());
    }
    void expectNothingWritten() const { EXPECT_EQ(folderContents(dir.path()), before); }

    TempDir dir;
    std::map<std::string, std::string> before;
};

TEST_F(CommandLine, ExportLineIsTheWindowsRecordWithCrLf) {
    // Both locales must give the same fixture bytes, so the exported line ignores the locale's
    // decimal separator.
    for (const char* locale : {"C.UTF-8", kCommaLocale}) {
        const auto run =
            runProgram({"--export-line", "Sample.pol", "Sample.pol"}, dir.path(), locale);
        EXPECT_EQ(run.exitCode, 0) << locale << run.err;
        const std::string line = fixture("worked_example/ferlo_line.txt");
        // A file named twice gives its line twice, back to back, with nothing in between.
        EXPECT_EQ(run.out, line + line) << locale;
        EXPECT_EQ(run.err, "");
    }
    expectNothingWritten();
}

TEST_F(CommandLine, ExportLineGoesOnPastFilesThatGiveNoLine) {
    // Short.pol is incomplete, Missing.pol does not exist and Level.pol has equal speeds. Only
    // Sample.pol, the second of the four, yields a line.
    const auto run = runProgram(
        {"--export-line", "Short.pol", "Sample.pol", "Missing.pol", "Level.pol"}, dir.path());
    // One failed file is enough for exit code 1, yet the good file's line is still written to
    // standard output.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, fixture("worked_example/ferlo_line.txt"));
    // One line on standard error per failed file, naming it.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Standard error is split at each newline, and any text after the last newline is dropped. A
    // final message without its newline would leave only two lines and fail the size check.
    for (std::size_t end; (end = run.err.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(run.err.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << run.err;
    // The messages come in the order the files were given, one per failed file.
    EXPECT_NE(lines[0].find("Short.pol"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Missing.pol"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Level.pol"), std::string::npos) << lines[2];
    expectNothingWritten();
}

TEST_F(CommandLine, TableIsTheWindowsTableInTheLocalesSeparator) {
    struct Case {
        std::vector<std::string> arguments;
        const char* locale;
        const char* fixture;
    };
    // Each --wing-loading value is written in its locale's own form: "40" under the dot locale and
    // "40,0" under the comma locale. Each case is compared byte for byte with its own fixture.
    const Case cases[] = {
        {{"--table", "Sample.pol"}, "C.UTF-8", "worked_example/tabtext.dot.dat"},
        {{"--table", "Sample.pol"}, kCommaLocale, "worked_example/tabtext.comma.dat"},
        {{"--table", "--wing-loading", "40", "Sample.pol"},
         "C.UTF-8",
         "worked_example/rescaled_40_tabtext.dot.dat"},
        {{"--table", "--wing-loading", "40,0", "Sample.pol"},
         kCommaLocale,
         "worked_example/rescaled_40_tabtext.comma.dat"},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, dir.path(), c.locale);
        EXPECT_EQ(run.exitCode, 0) << c.fixture << run.err;
        EXPECT_EQ(run.out, fixture(c.fixture)) << c.fixture;
    }
    expectNothingWritten();
}

TEST_F(CommandLine, SummaryFiguresWorkedOutByHand) {
    // a = 41/360000, b = -103/7200, c = 0.985: best glide (V = sqrt(c/a) =
    // 93.0 km/h) 40.39; minimum sink (V = -b/2a = 62.8 km/h) 0.5358 m/s;
    // 350 kg on 10.5 m² is 33.33 kg/m².
    const auto csv = runProgram({"--summary", "--csv", "Sample.pol"}, dir.path(), kCommaLocale);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The CSV gives a, b and c with the opposite sign to the comment above: -.00011389 is
    // −41/360000 and .01430556 is 103/7200. It drops the coefficients' leading zero and keeps a
    // dot even in the comma locale, where the comma separates fields.
    EXPECT_EQ(csv.out,
              "name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed\r\n"
              "Sample,33.33,-.00011389,.01430556,-.985,40.4,93.0,0.536,62.8\r\n");

    // One good and one incomplete file: the good file's figures still appear, rounded as in the
    // CSV. The failure goes to standard error and sets exit code 1.
    const auto text = runProgram({"--summary", "Sample.pol", "Short.pol"}, dir.path());
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(text.out.find("Sample"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("33.33"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("40.4"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("0.536"), std::string::npos) << text.out;
    EXPECT_NE(text.err.find("Short.pol"), std::string::npos) << text.err;
    expectNothingWritten();
}

TEST_F(CommandLine, ProblemsAreToldInTheWindowsWords) {
    // NoArea.pol has a weight of 350 but a wing area of 0, so no wing loading can be divided out.
    writeBytes(dir / "NoArea.pol",
               "NoArea\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n0\r\n");
    // Files that are no polar at all: a README and a user list.
    writeBytes(dir / "README.md",
               "# Polars\n\nThe polars of the club's gliders.\n\n## Use\n\nOpen one.\n\n"
               "## Files\n\nNine lines each.\n");
    writeBytes(dir / "passwd",
               "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/bin/sh\n"
               "bin:x:2:2\nsys:x:3:3\nsync:x:4\ngames:x:5\nman:x:6\nlp:x:7\n");
    // Typed wrongly in one place: the weight.
    writeBytes(dir / "Typo.pol",
               "Typo\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\nkg\r\n10.5\r\n");
    // Each message must be the whole of standard error: the program name, the file as given and
    // one trailing newline. Missing files get the system's own reason text. The three "not a polar
    // file" messages each name a line.
    const std::pair<const char*, std::string> cases[] = {
        {"README.md", "glimra: README.md: is not a polar file (line 3 is no number)\n"},
        {"passwd", "glimra: passwd: is not a polar file (line 2 is no number)\n"},
        {"Typo.pol", "glimra: Typo.pol: is not a polar file (line 8 is no number)\n"},
        {"Nowhere/Sample.pol", "glimra: Nowhere/Sample.pol: No such file or directory\n"},
        {"Short.pol", "glimra: Short.pol: is incomplete: 9 lines expected\n"},
        {"Zero.pol", "glimra: Zero.pol: is not a regular file\n"},
        {"Missing.pol", "glimra: Missing.pol: No such file or directory\n"},
        {"Level.pol", "glimra: Level.pol: The three speeds must differ\n"},
        {"NoArea.pol",
         "glimra: NoArea.pol: the wing loading cannot be computed from its weight and wing "
         "area\n"},
    };
    for (const auto& [file, message] : cases) {
        // Every file goes through all three modes, and each mode must report it with the identical
        // message.
        for (const char* mode : {"--export-line", "--table", "--summary"}) {
            const auto run = runProgram({mode, file}, dir.path());
            EXPECT_EQ(run.exitCode, 1) << mode << " " << file;
            EXPECT_EQ(run.err, message) << mode << " " << file;
        }
    }
}

TEST_F(CommandLine, EveryModeGivesTheSystemsReasonForAFileItCannotOpen) {
    // Without read permission; root reads it all the same, so only a user sees the refusal.
    writeBytes(dir / "Locked.pol", kSample);
    // perms::none removes every permission bit, the owner's included.
    std::filesystem::permissions(dir / "Locked.pol", std::filesystem::perms::none);
    // The effective user decides this: root passes permission checks, so for root the refusal part
    // is skipped.
    const bool root = ::geteuid() == 0;
    // One absent file per mode, each with the extension that mode reads. Only the five .pol modes
    // can be pointed at Locked.pol, which holds a polar.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--export-line", "Gone.pol"}, "Gone.pol"}, {{"--table", "Gone.pol"}, "Gone.pol"},
        {{"--summary", "Gone.pol"}, "Gone.pol"},     {{"--speed-to-fly", "Gone.pol"}, "Gone.pol"},
        {{"--export-plr", "Gone.pol"}, "Gone.pol"},  {{"--import", "Gone.plr"}, "Gone.plr"},
        {{"--fit", "Gone.csv"}, "Gone.csv"},
    };
    for (const auto& [arguments, file] : cases) {
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1) << arguments.front();
        EXPECT_EQ(run.err, "glimra: " + file + ": No such file or directory\n")
            << arguments.front();
        // Skipped for root and for the .plr and .csv cases, since Locked.pol is a polar file.
        if (root || file != "Gone.pol") continue;
        std::vector<std::string> locked = arguments;
        // In every case the file is the last argument, so replacing back() changes only the file.
        locked.back() = "Locked.pol";
        const auto refused = runProgram(locked, dir.path());
        EXPECT_EQ(refused.exitCode, 1) << arguments.front();
        EXPECT_EQ(refused.err, "glimra: Locked.pol: Permission denied\n") << arguments.front();
    }
    // The owner's permissions come back once all cases have run. A failed EXPECT does not return
    // early, so this line is always reached.
    std::filesystem::permissions(dir / "Locked.pol", std::filesystem::perms::owner_all);
}

TEST_F(CommandLine, CsvQuotesNamesWithCommas) {
    // The polar's name holds a comma and two double quotes.
    writeBytes(dir / "Comma.pol",
               "Demo, \"15m\"\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n");
    const auto run = runProgram({"--summary", "--csv", "Comma.pol"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The leading CR LF anchors the match at the start of the data row. The name is wrapped in
    // double quotes, and each quote inside it is doubled.
    EXPECT_NE(run.out.find("\r\n\"Demo, \"\"15m\"\"\",33.33,"), std::string::npos) << run.out;
}

TEST_F(CommandLine, ExitCodes) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // Exit code 0 means help, version or full success. 1 means a file failed. 2 means a usage
    // error: an unknown option, a mode without its file, --csv or --wing-loading outside the modes
    // that take them, a --wing-loading that is zero, negative, not a number or missing, two modes,
    // or help with version.
    const Case cases[] = {
        {{"--help"}, 0},
        {{"-h"}, 0},
        {{"--version"}, 0},
        {{"-v"}, 0},
        {{"--export-line", "Sample.pol"}, 0},
        {{"--summary", "Sample.pol"}, 0},
        {{"--export-line", "Sample.pol", "Missing.pol"}, 1},
        {{"--table", "Short.pol"}, 1},
        {{"--bogus"}, 2},
        {{"--export-line"}, 2},
        {{"--summary", "--csv"}, 2},
        {{"--import"}, 2},
        {{"--table"}, 2},
        {{"--table", "Sample.pol", "Sample.pol"}, 2},
        {{"--csv", "--export-line", "Sample.pol"}, 2},
        {{"--wing-loading", "40", "Sample.pol"}, 2},
        {{"--table", "--wing-loading", "0", "Sample.pol"}, 2},
        {{"--table", "--wing-loading", "-3", "Sample.pol"}, 2},
        {{"--table", "--wing-loading", "abc", "Sample.pol"}, 2},
        {{"--table", "--wing-loading"}, 2},
        {{"--export-line", "--summary", "Sample.pol"}, 2},
        {{"--help", "--version"}, 2},
        {{"No such folder"}, 2},
        {{"Missing.pol"}, 2},
        {{"Sample.pol", "Sample.pol"}, 2},
        {{"Zero.pol"}, 2},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, dir.path());
        std::string words;
        for (const std::string& argument : c.arguments) words += argument + " ";
        EXPECT_EQ(run.exitCode, c.exitCode) << words << "\n" << run.err;
        // A usage error must say something on standard error and write nothing to standard output.
        if (c.exitCode == 2) {
            EXPECT_NE(run.err, "") << words;
            EXPECT_EQ(run.out, "") << words;
        }
    }
    expectNothingWritten();
}

TEST_F(CommandLine, HelpAndVersion) {
    const auto help = runProgram({"--help"}, dir.path());
    // Each usage text need only appear somewhere in the help. One item spans a line break, so that
    // line and its indented continuation must appear together exactly as given.
    for (const char* usage :
         {"glimra [FOLDER | FILE.pol]", "glimra -h | --help", "glimra -v | --version",
          "glimra --export-line FILE.pol...",
          "glimra --table [--wing-loading X | [--mass KG] [--ballast LITRES]]",
          "glimra --summary [--mass KG] [--ballast LITRES] [--bugs PERCENT] [--csv]",
          "glimra --speed-to-fly [--mass KG] [--ballast LITRES] [--bugs PERCENT]",
          "[--airmass V] [--mc M[:M...]]... [--altitude M]",
          "glimra --final-glide KM --height M [--wind W] [--mc M] [--safety M]",
          "glimra --import FILE.plr...", "glimra --fit [--csv] [POINT-UNITS] POINTS...",
          "glimra --fit --name NAME --weight KG --area M2 --output FILE.pol\n"
          "         [POINT-UNITS] POINTS",
          "UNITS: --units metric|knots, or --speed-units km/h|kt|mph and",
          "glimra --export-plr FILE.pol..."})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
    // The help ends with where to report problems.
    const std::string report =
        "\n\nReport problems on the project's home page: https://glimra.org\n";
    // ASSERT stops here if the help is shorter than the closing line, because the substr below
    // would throw on such a start.
    ASSERT_GE(help.out.size(), report.size());
    EXPECT_EQ(help.out.substr(help.out.size() - report.size()), report);
    const auto version = runProgram({"--version"}, dir.path());
    EXPECT_EQ(version.out, std::string("glimra ") + GLIMRA_VERSION_TEXT +
                               "\nCopyright (c) 2026 The Glimra developers\n"
                               "License: MIT, free to use, copy, change and pass on, without "
                               "warranty\n");
    expectNothingWritten();
}

// With no display, each of these fails with exit code 1 and one line naming the missing display:
// no arguments, an existing folder, or an existing polar file. In ExitCodes a missing path, two
// files or Zero.pol give 2 instead, so the argument is checked before the display.
TEST_F(CommandLine, WindowWithoutADisplayStopsBeforeAnyFile) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"."}, {"Sample.pol"}}) {
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
        // Exactly one newline in standard error: the single message and nothing else.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    expectNothingWritten();
}

// Each case gets its own empty folder holding only Glider.plr. The output name and the entry count
// therefore come from that case alone.
TEST(CommandLineImport, WritesAPolarFileBesideEachPlr) {
    struct Case {
        const char* what;
        std::string plr;
        std::string pol;  // empty: refused
    };
    // Each number in its shortest form: "2.1" of "-2.10".
    const std::string polar = "\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.1\r\n325\r\n10.5\r\n";
    // polar holds everything after the name line. The .plr order is weight, a second field, then
    // speed and sink three times, then area. The .pol gets the speeds, then the sinks made
    // positive, then weight 325 and area 10.5. The second field, 100, appears nowhere. Fields
    // after the ninth are ignored, and CR LF, LF and comma-space separators are all read.
    const Case cases[] = {
        // The model is named by a comment only as --export-plr writes it:
        // "* NAME" right before the numbers. A comment apart from the
        // numbers, or without the blank after "*", names nothing: the file
        // names the model.
        {"the comment --export-plr writes, CR LF and more numbers",
         "* comment\r\n325,100,90,-0.62,130,-1.05,180,-2.10,10.5,1,2\r\n", "comment" + polar},
        {"a blank line after the comment, LF",
         "* comment\n\n325, 100, 90, -0.62, 130, -1.05, 180, -2.10, 10.5\n", "Glider" + polar},
        {"no blank after the star", "*x\r\n325,100,90,-0.62,130,-1.05,180,-2.10,10.5,1,2\r\n",
         "Glider" + polar},
        {"an LK8000 header among other comments",
         "* flaps below\n* LK8000 polar for: Racer 15m\n"
         "325, 100, 90, -0.62, 130, -1.05, 180, -2.10, 10.5\n",
         "Racer 15m" + polar},
        {"two comments", "* one\n* two\n325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n",
         "Glider" + polar},
        {"a comment with a tab",
         "*H-206 Hornet\tWinPilot POLAR file: MassDryGross[kg]\n"
         "325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n",
         "Glider" + polar},
        {"missing area", "325,100,90,-0.62,130,-1.05,180,-2.10\n", ""},
        {"positive sink", "325,100,90,0.62,130,-1.05,180,-2.10,10.5\n", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "Glider.plr", c.plr);
        const auto run = runProgram({"--import", "Glider.plr"}, dir.path());
        // An empty pol marks a refusal: exit code 1, the .plr named on standard error, and no
        // Glider.pol left behind.
        if (c.pol.empty()) {
            EXPECT_EQ(run.exitCode, 1) << c.what;
            EXPECT_NE(run.err.find("Glider.plr"), std::string::npos) << c.what << run.err;
            EXPECT_FALSE(std::filesystem::exists(dir / "Glider.pol")) << c.what;
        } else {
            EXPECT_EQ(run.exitCode, 0) << c.what << run.err;
            EXPECT_EQ(readBytes(dir / "Glider.pol"), c.pol) << c.what;
            // On success the only output is the name of the written file, which sits beside the
            // .plr.
            EXPECT_EQ(run.out, "Glider.pol\n") << c.what;
        }
        // Nothing but the new polar file.
        EXPECT_EQ(entryCount(dir.path()), c.pol.empty() ? 1u : 2u) << c.what;
    }
}

// A.pol already exists, so A.plr is refused and A.pol keeps its bytes. B.plr is still imported,
// and the one refusal is enough for exit code 1.
TEST(CommandLineImport, NeverOverwritesAnExistingPolarFile) {
    TempDir dir;
    writeBytes(dir / "A.plr", "325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n");
    writeBytes(dir / "B.plr", "325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n");
    writeBytes(dir / "A.pol", "mine\r\n");
    const auto run = runProgram({"--import", "A.plr", "B.plr"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(readBytes(dir / "A.pol"), "mine\r\n");
    EXPECT_NE(run.err.find("A.pol"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "B.pol\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "B.pol"));
}

}  // namespace
}  // namespace polar
