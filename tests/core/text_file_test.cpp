/*
 * Tests the text layer: TextWriter gathers CR LF terminated lines and column-placed cells into one
 * byte string read back through bytes(), TextReader splits bytes into lines under a LineEnds rule
 * or into comma-separated values, and replaceFile and readFileBytes move bytes to and from disk
 * inside a TempDir. Each case builds a fresh writer or reader, so no column or read position
 * carries from one case to the next.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

TEST(TextWriter, WritesLinesAndIntegerLines) {
    TextWriter writer;
    writer.writeLine("a,b");
    // An integer line is a sign slot, the digits, a trailing space and CR LF: 3 gives " 3 \r\n"
    // with a space where a minus would stand, and -1 gives "-1 \r\n".
    writer.writeIntegerLine(3);
    writer.writeIntegerLine(0);
    writer.writeIntegerLine(-1);
    // Past the 16 bits the first files held: 65537 once came out as " 1 ".
    writer.writeIntegerLine(65537);
    // 40000 lies above 32767, the largest signed 16-bit value, yet below 65536.
    writer.writeIntegerLine(40000);
    EXPECT_EQ(writer.bytes(), std::string("a,b\r\n 3 \r\n 0 \r\n-1 \r\n 65537 \r\n 40000 \r\n"));
}

struct ColumnCase {
    const char* name;
    std::vector<std::pair<int, std::string>> cells;
    std::string bytes;
};

// Columns are 1-based character positions: a cell for column n is preceded by spaces up to n, and
// a column the line has already passed starts a new line first. In the third case "-100.25" at 8
// fills columns 8 to 14, so column 14 is passed, giving CR LF, 13 spaces and "x"; the
// six-character "-10.25" ends at 13 and "x" follows directly.
TEST(TextWriter, WritesCellsAtTheirColumns) {
    const ColumnCase cases[] = {
        {"pads up to the column", {{1, " 60"}, {7, " 70"}}, " 60    70"},
        {"a cell of six characters fits", {{8, "-10.25"}, {14, "x"}}, "       -10.25x"},
        {"a cell of seven characters pushes the next onto a new line",
         {{8, "-100.25"}, {14, "x"}},
         "       -100.25\r\n             x"},
        {"a column already passed starts a new line",
         {{1, std::string(148, 'x')}, {2, "y"}},
         std::string(148, 'x') + "\r\n y"},
        {"the current column writes nothing before the cell", {{1, "ab"}, {3, "c"}}, "abc"},
        {"a column below 1 counts as 1", {{0, "a"}, {-5, "b"}}, "a\r\nb"},
        {"an empty cell still pads", {{1, "a"}, {7, ""}, {13, ""}}, "a           "},
    };
    for (const ColumnCase& c : cases) {
        TextWriter writer;
        for (const auto& [column, cell] : c.cells) writer.writeAtColumn(column, cell);
        EXPECT_EQ(writer.bytes(), c.bytes) << c.name;
    }
}

struct ReadCase {
    const char* name;
    std::string bytes;
    LineEnds lineEnds;
    std::vector<std::string> lines;
};

// CrLfOrCr ends a line at CR LF or a lone CR and keeps a lone LF as text; Any also ends one at a
// lone LF. A final line end yields no extra empty line, and an empty input yields no lines, since
// atEnd is checked before each readLine.
TEST(TextReader, ReadsLinesUntilTheEnd) {
    const ReadCase cases[] = {
        {"CR LF", "a\r\nb\r\n", LineEnds::CrLfOrCr, {"a", "b"}},
        {"no final line end", "a\r\nb", LineEnds::CrLfOrCr, {"a", "b"}},
        {"CR alone", "a\rb\r", LineEnds::CrLfOrCr, {"a", "b"}},
        {"LF alone is text", "a\nb\n", LineEnds::CrLfOrCr, {"a\nb\n"}},
        {"LF alone ends a polar file's line", "a\nb\n", LineEnds::Any, {"a", "b"}},
        {"mixed ends in a polar file", "a\r\nb\rc\nd", LineEnds::Any, {"a", "b", "c", "d"}},
        {"empty lines", "\r\n\r\nx", LineEnds::CrLfOrCr, {"", "", "x"}},
        {"empty file", "", LineEnds::CrLfOrCr, {}},
        {"NUL bytes are text",
         std::string("a\0b\r\n", 5),
         LineEnds::CrLfOrCr,
         {std::string("a\0b", 3)}},
    };
    for (const ReadCase& c : cases) {
        TextReader reader(c.bytes, c.lineEnds);
        std::vector<std::string> lines;
        while (!reader.atEnd()) lines.push_back(reader.readLine());
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// Values split at commas and line ends with leading spaces dropped, while trailing ones stay, as
// "3 " shows; an empty optional at the end stops the loop.
TEST(TextReader, ReadsCommaSeparatedValues) {
    TextReader reader(" 60, .54\r\n 70, .6\r\n 3 \r\n");
    std::vector<std::string> values;
    while (auto value = reader.readValueText()) values.push_back(*value);
    EXPECT_EQ(values, (std::vector<std::string>{"60", ".54", "70", ".6", "3 "}));
}

TEST(FieldText, EveryLineIsFollowedByALineEnd) {
    EXPECT_EQ(fieldTextOf(""), "");
    EXPECT_EQ(fieldTextOf("a\r\nb"), "a\r\nb\r\n");
    EXPECT_EQ(fieldTextOf("a\r\nb\r\n"), "a\r\nb\r\n");
}

// The shorter new content leaves no tail of the old file, a non-ASCII byte passes unchanged, and
// an empty optional means success.
TEST(ReplaceFile, WritesTheBytesUnderTheName) {
    TempDir dir;
    writeBytes(dir / "pol.lst", "old content that is longer");
    EXPECT_FALSE(replaceFile(dir.path(), "pol.lst", std::string("new\xE4\r\n")));
    EXPECT_EQ(readBytes(dir / "pol.lst"), "new\xE4\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ReplaceFile, ADirectoryInTheWayIsReportedAndNothingElseChanges) {
    TempDir dir;
    std::filesystem::create_directory(dir / "pol.lst");
    const auto failure = replaceFile(dir.path(), "pol.lst", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fileName, "pol.lst");
    EXPECT_FALSE(failure->reason.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "pol.lst"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// With a directory already at ".pol.lst.tmp0", replaceFile still succeeds and writes the file.
TEST(ReplaceFile, ATakenTemporaryNameIsPassedOver) {
    TempDir dir;
    std::filesystem::create_directory(dir / ".pol.lst.tmp0");
    EXPECT_FALSE(replaceFile(dir.path(), "pol.lst", "x"));
    EXPECT_EQ(readBytes(dir / "pol.lst"), "x");
}

TEST(ReplaceFile, AMissingDirectoryIsReported) {
    TempDir dir;
    const auto failure = replaceFile(dir / "gone", "pol.lst", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fileName, "pol.lst");
}

// A missing path and a directory both give an empty optional, while an empty file gives an empty
// string, so "no file" and "no bytes" stay distinct.
TEST(ReadFileBytes, GivesNothingForMissingFilesAndDirectories) {
    TempDir dir;
    EXPECT_FALSE(readFileBytes(dir / "missing", 16));
    EXPECT_FALSE(readFileBytes(dir.path(), 16));
    writeBytes(dir / "f", "");
    EXPECT_EQ(readFileBytes(dir / "f", 16), std::string());
}

}  // namespace
}  // namespace polar
