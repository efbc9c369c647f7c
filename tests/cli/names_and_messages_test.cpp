// File names are the bytes given, whatever the locale; what messages show of
// names and file contents is escaped, what the results hold is not.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

const std::string kPoints = "\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";
// "café" in Latin-1: no UTF-8, so a UTF-8 locale cannot decode it.
const std::string kLatin1Name = "caf\xe9";

TEST(FileNames, AreUsedAsTheBytesGiven) {
    for (const char* locale : {"C.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        TempDir dir;
        writeBytes(dir / (kLatin1Name + ".pol"), "Cafe" + kPoints);
        writeBytes(dir / (kLatin1Name + ".plr"), "350,0,90,-0.62,130,-1.05,180,-2.10,10.5\n");
        const std::string line = "Cafe,-.00011389, .01430556,-.985,350,10.5,40.3@90\r\n";

        const auto exported =
            runProgram({"--export-line", kLatin1Name + ".pol"}, dir.path(), locale);
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.out, line);

        const auto summary =
            runProgram({"--summary", "--csv", kLatin1Name + ".pol"}, dir.path(), locale);
        EXPECT_EQ(summary.exitCode, 0) << summary.err;
        EXPECT_NE(summary.out.find("\r\nCafe,33.33,"), std::string::npos) << summary.out;

        const auto table = runProgram({"--table", kLatin1Name + ".pol"}, dir.path(), locale);
        EXPECT_EQ(table.exitCode, 0) << table.err;

        // The new file's name is printed as the bytes it has.
        std::filesystem::remove(dir / (kLatin1Name + ".pol"));
        const auto imported = runProgram({"--import", kLatin1Name + ".plr"}, dir.path(), locale);
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.out, kLatin1Name + ".pol\n");
        EXPECT_EQ(readBytes(dir / (kLatin1Name + ".pol")),
                  "caf\xe9\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.1\r\n350\r\n10.5\r\n");

        // The window finds the file too; here it stops for want of a display.
        const auto window = runProgram({kLatin1Name + ".pol"}, dir.path(), locale);
        EXPECT_EQ(window.exitCode, 1);
        EXPECT_NE(window.err.find("no display"), std::string::npos) << window.err;
    }
}

TEST(Messages, ShowControlsAndStrayBytesEscaped) {
    TempDir dir;
    writeBytes(dir / "Sample.pol", "Sample" + kPoints);
    writeBytes(dir / "Bad.plr", "350,0,9\x1b[2J0,-0.62,130,-1.05,180,-2.10,10.5\n");
    writeBytes(dir / "Short\x1b]0;title\x07.pol", "Short\r\n90\r\n");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {"a missing file's name",
         {"--export-line", "gone\x1b[31m" + kLatin1Name + ".pol"},
         1,
         "glimra: gone\\x1b[31mcaf\\xe9.pol: No such file or directory\n"},
        {"a file's name with a terminal title sequence",
         {"--summary", "Short\x1b]0;title\x07.pol"},
         1,
         "glimra: Short\\x1b]0;title\\x07.pol: is incomplete: 9 lines expected\n"},
        {"a line break in a name",
         {"--table", "two\nlines.pol"},
         1,
         "glimra: two\\x0alines.pol: No such file or directory\n"},
        {"a field of a .plr file",
         {"--import", "Bad.plr"},
         1,
         "glimra: Bad.plr: '9\\x1b[2J0' is not a number\n"},
        {"an unknown option",
         {"--bogus\x1b[5m"},
         2,
         "glimra: Unknown option 'bogus\\x1b[5m'.\nTry 'glimra --help' for more information.\n"},
        {"a wing loading",
         {"--table", "--wing-loading",
          "\x9b"
          "4",
          "Sample.pol"},
         2,
         "glimra: the wing loading '\\x9b4' must be a number above 0\n"},
        {"the window's folder",
         {"no\rsuch folder"},
         2,
         "glimra: 'no\\x0dsuch folder' does not exist\nTry 'glimra --help' for more "
         "information.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = runProgram(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(Messages, ResultsKeepTheirBytes) {
    TempDir dir;
    writeBytes(dir / "Escape.pol", "Red\x1b[31m" + kPoints);
    const auto run = runProgram({"--export-line", "Escape.pol"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Red\x1b[31m,-.00011389, .01430556,-.985,350,10.5,40.3@90\r\n");
}

TEST(Names, InAnyScriptAreWrittenAndShownWhole) {
    // Points through 90/0.62, 130/1.05, 180/2.10; a name that fits Latin-1
    // keeps one byte a character, any other is written as UTF-8.
    struct Case {
        std::string typed;    // --name, as a UTF-8 terminal gives it
        std::string written;  // the first line of the polar file
    };
    const std::string japanese = "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
    const std::string hebrew = "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F 2";
    const Case cases[] = {
        {"Caf\xC3\xA9", "Caf\xE9"},
        {japanese, japanese},
        {hebrew, hebrew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        writeBytes(dir / "p.csv", "90,0.62\n130,1.05\n180,2.10\n");
        const auto fit = runProgram({"--fit", "--name", c.typed, "--weight", "350", "--area",
                                     "10.5", "--output", "N.pol", "p.csv"},
                                    dir.path());
        ASSERT_EQ(fit.exitCode, 0) << fit.err;
        const std::string bytes = readBytes(dir / "N.pol");
        EXPECT_EQ(bytes.substr(0, bytes.find('\r')), c.written);
        // Read back, the name is whole in every result, in UTF-8.
        const auto summary = runProgram({"--summary", "--csv", "N.pol"}, dir.path());
        EXPECT_EQ(linesOf(summary.out, "\r\n").at(1).rfind(c.typed + ",", 0), 0u) << summary.out;
        const auto flight = runProgram({"--speed-to-fly", "N.pol"}, dir.path());
        EXPECT_EQ(flight.out.rfind(c.typed + ", 350.0 kg", 0), 0u) << flight.out;
        const auto glide =
            runProgram({"--final-glide", "50", "--height", "1200", "N.pol"}, dir.path());
        EXPECT_EQ(glide.out.rfind(c.typed + ", 350.0 kg", 0), 0u) << glide.out;
    }
}

TEST(Names, LineUpInTheSummaryAsATerminalShowsThem) {
    // A terminal gives a Japanese or full-width character two columns and a
    // combining mark none: the figures of every row start in one column.
    TempDir dir;
    writeBytes(dir / "p.csv", "90,0.62\n130,1.05\n180,2.10\n");
    const std::pair<const char*, const char*> names[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC T", "a.pol"},  // 日本 T: 6 columns
        {"Cafe", "b.pol"},                        // 4 columns
        {"Cafe\xCC\x81", "c.pol"},                // e and a combining acute: 4
        {"\xEF\xBC\xA1\xEF\xBC\xA2", "d.pol"},    // full-width AB: 4
    };
    for (const auto& [name, file] : names) {
        ASSERT_EQ(runProgram({"--fit", "--name", name, "--weight", "350", "--area", "10.5",
                              "--output", file, "p.csv"},
                             dir.path())
                      .exitCode,
                  0);
    }
    const auto summary = runProgram({"--summary", "a.pol", "b.pol", "c.pol", "d.pol"}, dir.path());
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    const std::string figures =
        "  33.33  -.0001139  .01430767  -.98511836      40.4     93.0"
        "         0.536     62.8\n";
    EXPECT_EQ(summary.out,
              "Name    kg/m\xC2\xB2          A          B           C  Best L/D  at km/h  Min "
              "sink m/s  at km/h\n"
              "\xE6\x97\xA5\xE6\x9C\xAC T" +
                  figures + "Cafe  " + figures + "Cafe\xCC\x81  " + figures +
                  "\xEF\xBC\xA1\xEF\xBC\xA2  " + figures);
}

}  // namespace
}  // namespace polar
