// Berechnung1 on the window's fields, given the core's table of their
// coefficients: the road of "Set a, b, c" and "Set Wing Loading".
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "core/speed_table.h"
#include "core/text_file.h"
#include "support/temp_dir.h"
#include "ui/calculation_procedures.h"

namespace polar {
namespace {

using testing::fixture;
using testing::readBytes;
using testing::TempDir;

// Only the three coefficient fields Text3(1) to Text3(3) get texts; every other field stays as a
// fresh WindowFields leaves it. Loading does not count as a change: the silent-stop test finds
// takeChanged empty right after this call.
WindowFields coefficientFields(const char* A, const char* B, const char* C) {
    WindowFields fields;
    fields.load(Text3(1), A);
    fields.load(Text3(2), B);
    fields.load(Text3(3), C);
    return fields;
}

// Set a, b, c or Set Wing Loading: the core's table of the coefficient
// fields at load factor k, shown on them.
RunResult runBerechnung1(WindowFields& fields, const TempDir& dir, double k,
                         char decimalSeparator = '.') {
    // The core reads the coefficient texts as they stand before Berechnung1 touches the fields, so
    // a text that Berechnung1 later normalises is read in its old form on this run. The same
    // separator goes to the calculation and to the files' settings.
    const EntryOutcome outcome = calculateFromCoefficients(
        fields.text(Text3(1)), fields.text(Text3(2)), fields.text(Text3(3)), k, decimalSeparator);
    return Berechnung1(fields, outcome, {dir.path(), decimalSeparator});
}

// Each parameterised test below runs once with '.' and once with ',' as the decimal separator.
class EntryBySeparator : public ::testing::TestWithParam<char> {};

TEST_P(EntryBySeparator, WorkedExampleByteForByte) {
    TempDir dir;
    // With k = 1 the sink at 60 km/h is -(-0.00011389·3600 + 0.01430556·60 - 0.985) = 0.537, shown
    // as 0.54. The glide ratio (60 / 3.6) / 0.54 = 30.9 is taken from the rounded sink.
    WindowFields fields = coefficientFields("-.00011389", " .01430556", "-.985");
    ASSERT_EQ(runBerechnung1(fields, dir, 1, GetParam()).end, RunEnd::Completed);

    // The table file's bytes depend on the separator, so each separator has its own fixture.
    const std::string table = readBytes(dir / "tabtext.dat");
    EXPECT_EQ(table, fixture(GetParam() == '.' ? "worked_example/entry_tabtext.dot.dat"
                                               : "worked_example/entry_tabtext.comma.dat"));
    TextReader reader(table);
    // Three lines hold speeds, sinks and glide ratios, and the reader must be at the end after
    // them.
    const std::string line1 = reader.readLine(), line2 = reader.readLine(),
                      line3 = reader.readLine();
    EXPECT_TRUE(reader.atEnd());
    // The speed line is one character shorter than the other two. The speeds start at index 0 in
    // six-wide columns; the sinks and ratios start one place further right.
    EXPECT_EQ(line1.size(), 144u);
    EXPECT_EQ(line2.size(), 145u);
    EXPECT_EQ(line3.size(), 145u);
    const std::string sep(1, GetParam());
    EXPECT_EQ(line1.substr(0, 34), " 60    70    80    90    100   110");
    EXPECT_EQ(line2.substr(0, 35), " 0" + sep + "54  0" + sep + "54  0" + sep + "57  0" + sep +
                                       "62  0" + sep + "69  0" + sep + "79");
    EXPECT_EQ(line3.substr(0, 35), " 30" + sep + "9  36" + sep + "0  39" + sep + "0  40" + sep +
                                       "3  40" + sep + "3  38" + sep + "7");
    // Twenty columns run from 60 to 250 km/h in steps of 10, so the last speed column starts at 19
    // · 6 = 114 and its sink and ratio at 115. At 250 km/h: 0.00011389·62500 - 0.01430556·250 +
    // 0.985 = 4.527, shown as 4.53, and (250 / 3.6) / 4.53 = 15.3.
    EXPECT_EQ(line1.substr(114, 4), " 250");
    EXPECT_EQ(line2.substr(115, 4), "4" + sep + "53");
    EXPECT_EQ(line3.substr(115, 4), "15" + sep + "3");
    // After the last speed the line holds only spaces up to its 144 characters.
    EXPECT_EQ(line1.find_first_not_of(' ', 118), std::string::npos);
    // The table field shows the file's bytes with one more CRLF at the end.
    EXPECT_EQ(fields.text(FieldId::Text13), table + "\r\n");

    // There is one list fixture for both separators: its sinks always carry a point, and a sink
    // below 1 drops its leading zero, as in .54.
    const std::string list = readBytes(dir / "pol.lst");
    EXPECT_EQ(list, fixture("worked_example/entry_pol.lst"));
    EXPECT_EQ(list.substr(0, 10), " 60, .54\r\n");
    EXPECT_EQ(list.substr(list.size() - 12), " 250, 4.53\r\n");
}

INSTANTIATE_TEST_SUITE_P(Separators, EntryBySeparator, ::testing::Values('.', ','));

TEST(Berechnung1, TheLoadFactorScalesThePolar) {
    // k = 2: the sink at each speed is (a/2)·V² + b·V + 2·c.
    TempDir dir;
    WindowFields fields = coefficientFields("-.00011389", " .01430556", "-.985");
    ASSERT_EQ(runBerechnung1(fields, dir, 2).end, RunEnd::Completed);
    const auto pairs = readSpeedSinkList(readBytes(dir / "pol.lst"), 20);
    ASSERT_TRUE(pairs);
    for (const SpeedSink& pair : *pairs) {
        const double V = pair.speed;
        // At k = 2 and 60 km/h: 0.000056945·3600 - 0.858 + 1.97 = 1.317, which the list holds as
        // 1.32.
        const double expected = (0.00011389 / 2) * V * V - 0.01430556 * V + 2 * 0.985;
        // The list holds sinks rounded to two decimals, so the expected value goes through the
        // same "0.00" formatting and back to a number before it is compared.
        EXPECT_EQ(pair.sink, numberValue(formatNumber(expected, "0.00", '.'))) << V;
    }
    EXPECT_EQ(fields.text(Text3(1)), "-.00011389");  // coefficients keep their texts
}

TEST(Berechnung1, ReadsCoefficientsBeforeNormalisingThem) {
    TempDir dir;
    // The comma ends a's number, so the first run reads a as zero and only b and c count.
    // Berechnung1 then rewrites that comma as a point, and does the same for W1's text in
    // Text2(1).
    WindowFields fields = coefficientFields("-0,0001", " .01430556", "-.985");
    fields.load(Text2(1), "0,62");
    // At 250 km/h, b·V + c = -0.01430556·250 + 0.985 = -2.59 m/s; with
    // a = 0.0001 the sink is 6.25 m/s more, 3.66 m/s.
    ASSERT_EQ(runBerechnung1(fields, dir, 1).end, RunEnd::Completed);
    const std::string first = readBytes(dir / "pol.lst");
    EXPECT_EQ(first.substr(first.size() - 12), " 250,-2.59\r\n");  // the comma ended the number
    EXPECT_EQ(fields.text(Text3(1)), "-0.0001");
    EXPECT_EQ(fields.text(Text2(1)), "0.62");
    // The second run reads the normalised texts, so a now counts.
    ASSERT_EQ(runBerechnung1(fields, dir, 1).end, RunEnd::Completed);
    const std::string second = readBytes(dir / "pol.lst");
    EXPECT_EQ(second.substr(second.size() - 12), " 250, 3.66\r\n");
}

// Zero, empty and unreadable coefficients, and a single empty one beside two readable ones, all
// end as NotRun with no changed field and no file.
TEST(Berechnung1, StopsSilentlyWithoutCoefficients) {
    struct Case {
        const char *A, *B, *C;
    };
    const Case cases[] = {
        {"0", "0", "0"}, {"", "", ""}, {"x", "y", "z"}, {"", " .01", "-.9"}, {"-.0001", " .01", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WindowFields fields = coefficientFields(c.A, c.B, c.C);
        EXPECT_EQ(runBerechnung1(fields, dir, 1).end, RunEnd::NotRun) << c.A << c.B << c.C;
        EXPECT_TRUE(fields.takeChanged().empty());
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

TEST(Berechnung1, ASinkShownAsZeroStopsBeforeAnyFieldOrFile) {
    TempDir dir;
    // W = 0.0001·V - 0.0101 shows 0.00 at 60 km/h (-0.0041).
    WindowFields fields = coefficientFields("0", "-.0001", " .0101");
    // A completed run would normalise this comma. Because it survives, the stop at 60 km/h, the
    // first column, must come before any field is set.
    fields.load(Text2(1), "0,5");
    const RunResult result = runBerechnung1(fields, dir, 1);
    EXPECT_EQ(result.end, RunEnd::Unsolvable);
    ASSERT_TRUE(result.stop);
    EXPECT_EQ(result.stop->speed, 60);
    EXPECT_TRUE(fields.takeChanged().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Berechnung1, AFailedFileEmptiesTheTableField) {
    // A folder with the file's name makes writing that file fail. tabtext.dat is written before
    // the table is shown and pol.lst after it, so blocking tabtext.dat empties Text13 while
    // blocking pol.lst leaves it showing the new table. In both cases no polar is listed.
    for (const char* blocked : {"tabtext.dat", "pol.lst"}) {
        TempDir dir;
        std::filesystem::create_directory(dir / blocked);
        WindowFields fields = coefficientFields("-.00011389", " .01430556", "-.985");
        fields.load(FieldId::Text13, "an earlier polar's table");
        const RunResult result = runBerechnung1(fields, dir, 1);
        ASSERT_EQ(result.end, RunEnd::FileFailed) << blocked;
        EXPECT_EQ(result.failure->fileName, blocked);
        EXPECT_FALSE(result.listedPolar) << blocked;
        const bool tableWritten = std::string(blocked) != "tabtext.dat";
        EXPECT_EQ(fields.text(FieldId::Text13),
                  tableWritten ? fieldTextOf(fixture("worked_example/entry_tabtext.dot.dat")) : "")
            << blocked;
    }
}

}  // namespace
}  // namespace polar
