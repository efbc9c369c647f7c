/*
 * Checks the reading of speed and sink pairs, both from a string and from a file.
 * `parsePointsFile` turns bytes into `MeasuredPoints` or a `PointsProblem` with a reason, and
 * `readPointsFile` does the same for a path. The table-driven cases compare either the points and
 * the `sinksNegated` flag, through `expectPoints`, or the exact reason text. The file reader is
 * checked at `kPointsFileLimit`, and on a missing path, a FIFO and a directory made in a
 * `TempDir`.
 */
#include "library/points_file.h"

#include <gtest/gtest.h>

#include "support/accepted.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::accepted;
using testing::TempDir;
using testing::writeBytes;

// The size is asserted first, so a mismatch ends the helper before the loop can index past either
// vector. Each point's index is streamed into its failure message.
void expectPoints(const MeasuredPoints& measured, const std::vector<SpeedSink>& expected) {
    ASSERT_EQ(measured.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(measured.points[i].speed, expected[i].speed) << i;
        EXPECT_EQ(measured.points[i].sink, expected[i].sink) << i;
    }
}

// All layouts must give the same three pairs. The pair may be parted by a comma, semicolon, tab or
// blanks, and a comma inside a number is then a decimal comma: in 90,0;0,69 the semicolon parts
// the pair and both commas are decimal points.
TEST(PointsFile, ReadsPairsInEveryLayout) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<SpeedSink> points;
    };
    const std::vector<SpeedSink> three{{70, 0.65}, {80, 0.64}, {90, 0.69}};
    const Case cases[] = {
        {"commas, LF", "70,0.65\n80,0.64\n90,0.69\n", three},
        {"commas with blanks, CR LF, header, comments and blank lines",
         "# Club 15m\r\nspeed km/h, sink m/s\r\n\r\n70, 0.65\r\n  # again\r\n80 , 0.64\r\n90,0.69",
         three},
        {"semicolons and decimal commas", "70;0,65\n80 ; 0,64\n90,0;0,69\n", three},
        {"tabs and decimal commas", "70\t0,65\n80\t\t0,64\n90 \t 0,69\n", three},
        {"blanks", "70 0.65\n  80   .64\n9E1 6.9e-1\n", three},
        {"blanks and decimal commas", "70 0,65\n80 0,64\n90,0 0,69\n", three},
        {"CR line ends", "70,0.65\r80,0.64\r90,0.69\r", three},
        {"a byte-order mark before the header", "\xEF\xBB\xBFV;W\n70;0,65\n80;0,64\n90;0,69\n",
         three},
        {"a header after comments", "# measured\n\nV W\n70 0.65\n80 0.64\n90 0.69", three},
        {"a half speed in a comma pair", "70.5,0.65\n", {{70.5, 0.65}}},
        {"quoted cells, as spreadsheets write them",
         "\"speed\",\"sink\"\r\n\"70\",\"0.65\"\r\n80,\"0.64\"\r\n \"90\" , \"0.69\" \r\n", three},
        {"quoted cells with decimal commas",
         "\"70\";\"0,65\"\n\"80,0\",\"0,64\"\n\"90\"\t\"0,69\"\n", three},
        {"nothing", "", {}},
        {"only a header", "speed,sink\r\n", {}},
    };
    // `accepted` unwraps the outcome. No sink here is written negative, so `sinksNegated` must
    // stay false in every layout, the empty file and the lone header included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeasuredPoints measured = accepted(parsePointsFile(c.bytes));
        expectPoints(measured, c.points);
        EXPECT_FALSE(measured.sinksNegated);
    }
}

// When the sinks are written negative, the points keep their magnitudes and `sinksNegated` says
// so. A zero, even written -0, has no sign to count, so 70,0 then 80,-0 then 90,-0.69 still sets
// the flag and yields 0, 0 and 0.69.
TEST(PointsFile, TakesTheSizesWhenEverySinkIsNegative) {
    struct Case {
        std::string bytes;
        std::vector<SpeedSink> points;
        bool negated;
    };
    const Case cases[] = {
        {"70,-0.65\n80,-0.64\n90,-0.69\n", {{70, 0.65}, {80, 0.64}, {90, 0.69}}, true},
        {"70;-0,65\n", {{70, 0.65}}, true},
        // A zero has no sign: it stays 0 beside sinks written negative.
        {"70,-0.65\n80,0\n", {{70, 0.65}, {80, 0}}, true},
        {"70,0\n80,-0\n90,-0.69\n", {{70, 0}, {80, 0}, {90, 0.69}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const MeasuredPoints measured = accepted(parsePointsFile(c.bytes));
        expectPoints(measured, c.points);
        EXPECT_EQ(measured.sinksNegated, c.negated);
    }
}

// Each bad input must give this exact reason. The cases cover one or three fields, a unit after
// the number, stray or unclosed quotes, a value too large for a double such as 1e999, a second
// header, a speed of 0 or below, and sinks of both signs.
TEST(PointsFile, NamesTheLineThatIsNoPair) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"70,0.65\n80\n", "line 2 is no speed and sink pair"},
        {"70,0.65,1\n", "line 1 is no speed and sink pair"},
        {"70;0.65;1\n", "line 1 is no speed and sink pair"},
        {"70 0.65 1\n", "line 1 is no speed and sink pair"},
        {"70,0.65 m/s\n", "line 1 is no speed and sink pair"},
        {"\"70\",\"0.65\",\"1\"\n", "line 1 is no speed and sink pair"},
        {"\"70\"\"0.65\"\n", "line 1 is no speed and sink pair"},
        {"\"70\" 1,\"0.65\"\n", "line 1 is no speed and sink pair"},
        {"\"70,\"0.65\"\n", "line 1 is no speed and sink pair"},
        {"\"70\",\"0.65\n", "line 1 is no speed and sink pair"},
        {"\"70,0.65\"\n", "line 1 is no speed and sink pair"},
        {"\"70 km/h\",\"0.65\"\n", "line 1 is no speed and sink pair"},
        {"70,1e999\n", "line 1 is no speed and sink pair"},
        {"speed,sink\nV,W\n70,1\n", "line 2 is no speed and sink pair"},
        // A first line with a digit is no header.
        {"V1 W1\n70 0.65\n", "line 1 is no speed and sink pair"},
        // Comments, blank lines and CR LF line ends count as lines, once each.
        {"# a\n\n70,1\r\n80,1\r\nx\r\n", "line 5 is no speed and sink pair"},
        {std::string("70,1\n\0\n", 7), "line 2 is no speed and sink pair"},
        {"0,0.65\n", "line 1: the speed is not above 0"},
        {"70,0.6\n-70;0.65\n", "line 2: the speed is not above 0"},
        // Sinks of both signs: no telling the climbs from the sinks.
        {"70,0.65\n80,-0.64\n",
         "the sinks have both signs: give them all positive (down) or all negative"},
        {"70,-0.65\n80,0\n90,0.7\n",
         "the sinks have both signs: give them all positive (down) or all negative"},
    };
    // The alternative is asserted before `std::get`, because `std::get` on the wrong alternative
    // would throw instead of failing the case.
    for (const Case& c : cases) {
        const PointsOutcome outcome = parsePointsFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PointsProblem>(outcome)) << c.bytes;
        EXPECT_EQ(std::get<PointsProblem>(outcome).reason, c.reason) << c.bytes;
    }
}

// 100000 lines of 100,1 are accepted and one line more is refused, so the bound is inclusive at
// exactly 100000 points.
TEST(PointsFile, HoldsAtMostAHundredThousandPoints) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "100,1\n";
    EXPECT_EQ(accepted(parsePointsFile(bytes)).points.size(), 100000u);
    const PointsOutcome more = parsePointsFile(bytes + "100,1\n");
    ASSERT_TRUE(std::holds_alternative<PointsProblem>(more));
    EXPECT_EQ(std::get<PointsProblem>(more).reason, "more than 100000 points");
}

TEST(PointsFile, ReadsRegularFilesUpToOneMebibyte) {
    TempDir dir;
    const std::string points = "70,0.65\n80,0.64\n90,0.69\n";
    // A comment that fills the file to the bound, and one byte more.
    const std::string full = "#" + std::string(kPointsFileLimit - points.size() - 2, 'x') + "\n";
    writeBytes(dir / "full.csv", full + points);
    writeBytes(dir / "over.csv", full + "#" + points);
    // This check guards the arithmetic above, so the accepted file really sits on the bound and
    // not below it.
    ASSERT_EQ(std::filesystem::file_size(dir / "full.csv"), kPointsFileLimit);

    const PointsOutcome fits = readPointsFile(dir / "full.csv");
    ASSERT_TRUE(std::holds_alternative<MeasuredPoints>(fits));
    EXPECT_EQ(std::get<MeasuredPoints>(fits).points.size(), 3u);

    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // The FIFO and the directory carry .csv names, so only their kind can cause the refusal. The
    // missing path reports the open error's own text.
    ASSERT_TRUE(testing::makeSpecial(testing::Special::Fifo, dir / "fifo.csv"));
    ASSERT_TRUE(testing::makeSpecial(testing::Special::Directory, dir / "folder.csv"));
    const Case cases[] = {
        {dir / "over.csv", "is longer than 1 MiB"},
        {dir / "missing.csv", "No such file or directory"},
        {dir / "fifo.csv", "is not a regular file"},
        {dir / "folder.csv", "is not a regular file"},
    };
    for (const Case& c : cases) {
        const PointsOutcome outcome = readPointsFile(c.path);
        ASSERT_TRUE(std::holds_alternative<PointsProblem>(outcome)) << c.path;
        EXPECT_EQ(std::get<PointsProblem>(outcome).reason, c.reason) << c.path;
    }
}

}  // namespace
}  // namespace polar
