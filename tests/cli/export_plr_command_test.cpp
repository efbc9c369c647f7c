// --export-plr run as a process: the ".plr" files it writes, and what
// --import makes of them again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

// Nine lines with CR LF ends: a name, three speeds, their three sinks as positive numbers, then
// 350 and 10.5, which the .plr line of the first test puts first and last.
const std::string kSample = "Sample\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";

// The lines of a file whose lines end in LF or CR LF.
std::vector<std::string> linesOf(const std::string& bytes) {
    // Text after the last LF is never returned, so a final line without a line end is lost, and an
    // empty string gives no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(bytes.substr(start, end - start));
        // Only one CR is taken off, so "a\r\n" and "a\n" both give "a".
        if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
    }
    return lines;
}

// A line of a polar file as a number, with "." or "," as the decimal point.
double valueOf(std::string text) {
    // Each comma becomes a point, so ",62" and "0.62" both parse as 0.62 with strtod in the C
    // locale; text it cannot read gives 0.
    for (char& c : text)
        if (c == ',') c = '.';
    return std::strtod(text.c_str(), nullptr);
}

TEST(ExportPlrCommand, WritesAPlrFileBesideEachPolarFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    writeBytes(dir / "Sample.pol", kSample);
    writeBytes(dir / "sub" / "Comma.pol",
               "Demo, \"15m\"\r\n90,5\r\n130\r\n180\r\n,62\r\n1,05\r\n2,1\r\n350,5\r\n10,5\r\n");
    const auto run = runProgram({"--export-plr", "Sample.pol", "sub/Comma.pol"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each written path is printed on its own line, in argument order, as the argument with ".pol"
    // turned into ".plr".
    EXPECT_EQ(run.out, "Sample.plr\nsub/Comma.plr\n");
    // The comment line "* " with the name, then one comma-separated line: 350, 0, each speed with
    // its sink negated, then 10.5; 2.10 is written as 2.1.
    EXPECT_EQ(readBytes(dir / "Sample.plr"),
              "* Sample\r\n350,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n");
    EXPECT_EQ(readBytes(dir / "sub" / "Comma.plr"),
              "* Demo; \"15m\"\r\n350.5,0,90.5,-0.62,130,-1.05,180,-2.1,10.5\r\n");
}

TEST(ExportPlrCommand, GoesOnPastFilesThatGiveNoPlrFile) {
    TempDir dir;
    writeBytes(dir / "Sample.pol", kSample);
    writeBytes(dir / "Taken.pol", kSample);
    // A .plr already there is left as it was, and its .pol is reported instead of written.
    writeBytes(dir / "Taken.plr", "mine\r\n");
    // Level repeats a speed, Climb has a negative first sink and Short holds two of its nine
    // lines: each is refused with its own reason.
    writeBytes(dir / "Level.pol",
               "Level\r\n90\r\n90\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n");
    writeBytes(dir / "Climb.pol",
               "Climb\r\n90\r\n130\r\n180\r\n-0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n");
    writeBytes(dir / "Short.pol", "Short\r\n90\r\n");
    const auto run = runProgram({"--export-plr", "Taken.pol", "Level.pol", "Climb.pol", "Short.pol",
                                 "Missing.pol", "Sample.pol"},
                                dir.path());
    // Any refused file makes the exit code 1, yet Sample.pol, listed last, is still written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "glimra: Taken.pol: Taken.plr exists already\n"
              "glimra: Level.pol: the three speeds must differ\n"
              "glimra: Climb.pol: W1 is not a number above 0\n"
              "glimra: Short.pol: is incomplete: 9 lines expected\n"
              "glimra: Missing.pol: No such file or directory\n");
    EXPECT_EQ(run.out, "Sample.plr\n");
    EXPECT_EQ(readBytes(dir / "Taken.plr"), "mine\r\n");
    // A refused file leaves no .plr behind.
    for (const char* unwritten : {"Level.plr", "Climb.plr", "Short.plr", "Missing.plr"})
        EXPECT_FALSE(std::filesystem::exists(dir / unwritten)) << unwritten;
}

// --export-plr, then --import of the ".plr" in another folder: the polar
// file made holds the same nine values, the model named `name` as the
// comment line of the ".plr" file keeps it.
void expectRoundTrip(const std::string& stem, const std::string& bytes, const std::string& name) {
    // The trace is cut to 40 characters, as one case's stem is 200 characters long.
    SCOPED_TRACE(stem.substr(0, 40));
    TempDir out;
    TempDir in;
    writeBytes(out / (stem + ".pol"), bytes);
    const auto exported = runProgram({"--export-plr", stem + ".pol"}, out.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The .plr is moved to a second folder, so the .pol that --import writes there cannot be the
    // one the export read.
    std::filesystem::rename(out / (stem + ".plr"), in / (stem + ".plr"));
    const auto imported = runProgram({"--import", stem + ".plr"}, in.path());
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    const std::vector<std::string> before = linesOf(bytes);
    const std::vector<std::string> after = linesOf(readBytes(in / (stem + ".pol")));
    // Both files must end with a line end, as linesOf drops any text after the last LF.
    ASSERT_EQ(before.size(), 9u);
    ASSERT_EQ(after.size(), 9u);
    EXPECT_EQ(after[0], name);
    // Values are compared as numbers, so "90,5" and "90.5", or ".6" and "0.6", count as the same.
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_EQ(valueOf(after[i]), valueOf(before[i]))
            << "line " << i + 1 << ": '" << before[i] << "' came back as '" << after[i] << "'";
}

TEST(ExportPlrCommand, ImportGivesBackEveryExample) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
        if (entry.path().extension() != ".pol") continue;
        ++examples;
        const std::string bytes = readBytes(entry.path());
        // An example's name must come back unchanged: its first line.
        expectRoundTrip(entry.path().stem().string(), bytes, linesOf(bytes).front());
    }
    // Fewer than five examples fails, so an empty or wrong folder cannot pass by trying nothing.
    EXPECT_GE(examples, 5);
}

TEST(ExportPlrCommand, ImportGivesBackTheEdgeCases) {
    struct Case {
        std::string stem;
        std::string bytes;
        std::string name;  // as imported
    };
    // The name column is what the import must give: a comma with quotes returns as a semicolon
    // with the quotes, a tab as a space, a byte above 127 unchanged; the 1000-character name and
    // 200-character stem test long text.
    const Case cases[] = {
        {"Decimal commas", "D\r\n90,5\r\n130,25\r\n180\r\n0,62\r\n1,05\r\n2,1\r\n350,5\r\n10,5\r\n",
         "D"},
        {"Sinks without a 0", "S\r\n90\r\n130\r\n180\r\n.6\r\n.95\r\n2\r\n350\r\n10.5\r\n", "S"},
        {"Sinks with one", "S\r\n90\r\n130\r\n180\r\n0.6\r\n0.95\r\n2\r\n350\r\n10.5\r\n", "S"},
        {"Line ends of LF", "L\n90\n130\n180\n0.6\n0.95\n2\n350\n10.5\n", "L"},
        {std::string(200, 'L'),
         std::string(1000, 'M') + "\r\n90\r\n130\r\n180\r\n0.6\r\n0.95\r\n2\r\n350\r\n10.5\r\n",
         std::string(1000, 'M')},
        {"Comma, and \"quotes\"",
         "C, \"q\"\r\n90\r\n130\r\n180\r\n0.6\r\n0.95\r\n2\r\n350\r\n10.5\r\n", "C; \"q\""},
        {"Latin-1", "S\xE4gler 15m\r\n90\r\n130\r\n180\r\n0.6\r\n0.95\r\n2\r\n350\r\n10.5\r\n",
         "S\xE4gler 15m"},
        {"A tab", "Tab\there\r\n90\r\n130\r\n180\r\n0.6\r\n0.95\r\n2\r\n350\r\n10.5\r\n",
         "Tab here"},
    };
    for (const Case& c : cases) expectRoundTrip(c.stem, c.bytes, c.name);
}

}  // namespace
}  // namespace polar
