// Berechnung on the window's fields, given the core's calculation from their
// points: the fields it sets, the files it writes, and where it stops.
#include "ui/calculation_procedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>

#include "core/number_text.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::fixture;
using testing::readBytes;
using testing::TempDir;

// The window's fields with a polar's points and model texts.
WindowFields pointFields(const std::array<const char*, 6>& points, const char* model = "Sample",
                         const char* weight = "350", const char* area = "10.5") {
    WindowFields fields;
    // Speeds V1 to V3 go from points[0..2] into Text1(1..3), and sinks W1 to W3 from points[3..5]
    // into Text2(1..3).
    for (int i = 1; i <= 3; ++i) {
        fields.load(Text1(i), points[static_cast<std::size_t>(i - 1)]);
        fields.load(Text2(i), points[static_cast<std::size_t>(i + 2)]);
    }
    fields.load(Text7(1), model);
    fields.load(Text7(2), weight);
    fields.load(Text7(3), area);
    return fields;
}

// Fitting a·V² + b·V + c to minus these sinks gives a = -0.00011389, b = 0.01430556, c = -0.985.
// At 90 km/h: -0.9225 + 1.2875 - 0.985 = -0.62.
const std::array<const char*, 6> kWorkedExample{"90", "130", "180", "0.62", "1.05", "2.10"};

// Set Vx / Wx: the core's calculation from the fields' points, shown on them.
RunResult runBerechnung(WindowFields& fields, const TempDir& dir, char decimalSeparator = '.') {
    // The core's calculation reads the field texts first at load factor 1. Berechnung then shows
    // its outcome on the fields and writes the files into the temporary folder.
    return Berechnung(fields, calculateFromPoints(polarTextsOf(fields), 1, decimalSeparator),
                      {dir.path(), decimalSeparator});
}

class BerechnungBySeparator : public ::testing::TestWithParam<char> {};

TEST_P(BerechnungBySeparator, WorkedExampleEndToEnd) {
    TempDir dir;
    WindowFields fields = pointFields(kWorkedExample);
    const RunResult result = runBerechnung(fields, dir, GetParam());
    ASSERT_EQ(result.end, RunEnd::Completed);

    // Positive coefficients get a leading space where a minus would stand, and no number has a
    // zero before its point.
    EXPECT_EQ(fields.text(Text3(1)), "-.00011389");
    EXPECT_EQ(fields.text(Text3(2)), " .01430556");
    EXPECT_EQ(fields.text(Text3(3)), "-.985");

    const std::string table = fixture(GetParam() == '.' ? "worked_example/tabtext.dot.dat"
                                                        : "worked_example/tabtext.comma.dat");
    EXPECT_EQ(readBytes(dir / "tabtext.dat"), table);
    EXPECT_EQ(fields.text(FieldId::Text13), table + "\r\n");
    // pol.lst and ferlo_line.txt have one fixture for both separators; only tabtext.dat follows
    // the separator.
    EXPECT_EQ(readBytes(dir / "pol.lst"), fixture("worked_example/pol.lst"));
    EXPECT_EQ(readBytes(dir / "ferlo_line.txt"), fixture("worked_example/ferlo_line.txt"));
    // The line joins model, a, b, c, weight and area with commas, then adds the glide ratio at V1
    // and V1 itself: (90 / 3.6) / 0.62 = 40.3.
    EXPECT_EQ(fields.text(FieldId::Text9), "Sample,-.00011389, .01430556,-.985,350,10.5,40.3@90");
}

INSTANTIATE_TEST_SUITE_P(Separators, BerechnungBySeparator, ::testing::Values('.', ','));

TEST(Berechnung, SecondExportLineExample) {
    TempDir dir;
    WindowFields fields = pointFields({"50", "60", "70", "1", "1.2", "1.8"});
    ASSERT_EQ(runBerechnung(fields, dir).end, RunEnd::Completed);
    // Here a = -0.002, b = 0.2 and c = -6. At 50 km/h: -5 + 10 - 6 = -1, and (50 / 3.6) / 1 =
    // 13.9.
    EXPECT_EQ(readBytes(dir / "ferlo_line.txt"), "Sample,-.002, .2,-6,350,10.5,13.9@50\r\n");
}

TEST(Berechnung, ExponentFormCoefficient) {
    TempDir dir;
    WindowFields fields = pointFields({"80", "120", "160", "0.6", "0.9", "1.5"});
    ASSERT_EQ(runBerechnung(fields, dir).end, RunEnd::Completed);
    // The second difference of the sinks over 40 km/h steps gives a = -0.3 / (2 · 40²) =
    // -0.00009375, which the field shows in exponent form.
    EXPECT_EQ(fields.text(Text3(1)), "-9.375E-05");
}

TEST(Berechnung, ExportLineCopiesTextsUnchanged) {
    TempDir dir;
    // Latin-1 bytes and commas in the model name and weight go through as they are.
    WindowFields fields = pointFields(kWorkedExample, "M\xE4nnl, 2", "350,5", "");
    // A V1 of 89.7 ends the line as @89, so here the speed's fraction is dropped rather than
    // rounded.
    fields.load(Text1(1), "89.7");
    ASSERT_EQ(runBerechnung(fields, dir, ',').end, RunEnd::Completed);
    const std::string line = readBytes(dir / "ferlo_line.txt");
    EXPECT_EQ(line.substr(0, 10), "M\xE4nnl, 2,-");
    // The weight's comma stays, and the empty area gives two commas in a row.
    EXPECT_NE(line.find(",350,5,,"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 5), "@89\r\n");
    // The glide ratio carries a point under a comma locale too.
    const std::size_t at = line.find('@');
    EXPECT_NE(line.substr(line.rfind(',', at) + 1, at - line.rfind(',', at) - 1).find('.'),
              std::string::npos);
}

// Emptying any one of the six points stops the run before the commas in Text1(2) and Text12 are
// normalised. When the empty one is Text1(2), it stays empty.
TEST(Berechnung, AnEmptyPointFieldChangesNothing) {
    for (int empty = 0; empty < 6; ++empty) {
        TempDir dir;
        auto points = kWorkedExample;
        points[static_cast<std::size_t>(empty)] = "";
        WindowFields fields = pointFields(points);
        fields.load(Text1(2), empty == 1 ? "" : "130,0");
        fields.load(FieldId::Text12, "35,5");
        EXPECT_EQ(runBerechnung(fields, dir).end, RunEnd::NotRun);
        EXPECT_TRUE(fields.takeChanged().empty()) << empty;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

// A completed run rewrites commas as points in the point fields and in the new wing loading
// Text12. Fields typed with points are not reported as changed.
TEST(Berechnung, NormalisesCommasOnlyWhereTheyStand) {
    TempDir dir;
    WindowFields fields = pointFields({"90", "130,0", "180", "0,62", "1.05", "2.10"});
    fields.load(FieldId::Text12, "35,5");
    ASSERT_EQ(runBerechnung(fields, dir).end, RunEnd::Completed);
    EXPECT_EQ(fields.text(Text1(2)), "130.0");
    EXPECT_EQ(fields.text(Text2(1)), "0.62");
    EXPECT_EQ(fields.text(FieldId::Text12), "35.5");
    const auto changed = fields.takeChanged();
    for (FieldId untouched : {Text1(1), Text1(3), Text2(2), Text2(3), Text7(1)})
        EXPECT_EQ(std::count(changed.begin(), changed.end(), untouched), 0);
}

TEST(Berechnung, UnsolvablePolarsStopBeforeAnyResult) {
    const std::array<const char*, 6> cases[] = {
        {"90", "90", "180", "0.6", "1", "2"},                   // equal speeds
        {"abc", "x", "y", "0.6", "1", "2"},                     // three speeds that read as 0
        {"90", "130,0", "180", "0,0", "1.05", "2.10"},          // W1 typed as 0: rounding noise
        {"64", "128", "192", "0", "0.5", "1"},                  // zero sink at V1
        {"74", "138", "202", "0.03125", "0.53125", "1.03125"},  // zero sink at 70 km/h
        {"90", "130", "180", "1E308", "1", "1"},                // coefficients overflow
    };
    // Each case must end as Unsolvable with a stop, no listed polar, no changed field and an empty
    // folder, so the stop comes before any field or file.
    for (const auto& points : cases) {
        TempDir dir;
        WindowFields fields = pointFields(points);
        const RunResult result = runBerechnung(fields, dir);
        EXPECT_EQ(result.end, RunEnd::Unsolvable) << points[0];
        EXPECT_TRUE(result.stop) << points[0];
        EXPECT_FALSE(result.listedPolar) << points[0];
        const std::vector<FieldId> changed = fields.takeChanged();
        EXPECT_TRUE(changed.empty()) << points[0];
        for (FieldId id : changed) {
            EXPECT_NE(id, Text3(1));
            EXPECT_NE(id, FieldId::Text9);
            EXPECT_NE(id, FieldId::Text13);
        }
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

TEST(Berechnung, AFileThatCannotBeWrittenStopsTheRunAndKeepsTheOldFile) {
    TempDir dir;
    testing::writeBytes(dir / "pol.lst", "previous list");
    // A folder named ferlo_line.txt makes its write fail, and Text9, which shows that line, is
    // left empty.
    std::filesystem::create_directory(dir / "ferlo_line.txt");
    WindowFields fields = pointFields(kWorkedExample);
    const RunResult result = runBerechnung(fields, dir);
    ASSERT_EQ(result.end, RunEnd::FileFailed);
    EXPECT_EQ(result.failure->fileName, "ferlo_line.txt");
    EXPECT_EQ(fields.text(FieldId::Text9), "");

    std::filesystem::remove(dir / "ferlo_line.txt");
    std::filesystem::remove(dir / "pol.lst");
    // Now pol.lst fails. ferlo_line.txt is written after it, so its earlier content stays.
    std::filesystem::create_directory(dir / "pol.lst");
    testing::writeBytes(dir / "ferlo_line.txt", "previous line");
    const RunResult second = runBerechnung(fields, dir);
    ASSERT_EQ(second.end, RunEnd::FileFailed);
    EXPECT_EQ(second.failure->fileName, "pol.lst");
    EXPECT_EQ(readBytes(dir / "ferlo_line.txt"), "previous line");
}

TEST(Berechnung, AFailedFileEmptiesTheFieldsOfItsStepAndTheLaterOnes) {
    struct Case {
        const char* blocked;
        bool tableShown;  // Text13 holds the new table; else it is emptied
        bool listWritten;
    };
    // Files are written in the order tabtext.dat, pol.lst, ferlo_line.txt. A failure empties the
    // field of its own step and of every later one, while the coefficients, set before any file,
    // keep their new texts.
    const Case cases[] = {
        {"tabtext.dat", false, false},
        {"pol.lst", true, false},
        {"ferlo_line.txt", true, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir / c.blocked);
        WindowFields fields = pointFields(kWorkedExample);
        // Old texts in the coefficient, table and export fields show which of them the run
        // overwrote or emptied.
        fields.load(Text3(1), "-.0002");
        fields.load(FieldId::Text13, "an earlier polar's table");
        fields.load(FieldId::Text9, "an earlier polar's line");
        const RunResult result = runBerechnung(fields, dir);
        ASSERT_EQ(result.end, RunEnd::FileFailed) << c.blocked;
        EXPECT_EQ(result.failure->fileName, c.blocked);
        // listedPolar is set only once pol.lst is written, which happens only in the
        // ferlo_line.txt case.
        EXPECT_EQ(result.listedPolar.has_value(), c.listWritten) << c.blocked;
        // Set before the failure: keeps its new text.
        EXPECT_EQ(fields.text(Text3(1)), "-.00011389") << c.blocked;
        EXPECT_EQ(fields.text(FieldId::Text13),
                  c.tableShown ? fieldTextOf(fixture("worked_example/tabtext.dot.dat")) : "")
            << c.blocked;
        EXPECT_EQ(fields.text(FieldId::Text9), "") << c.blocked;
    }
}

// Qt sets the C library's locale from the environment; nothing may depend on it.
TEST(Berechnung, IgnoresTheCLibraryLocale) {
    // The pointer setlocale returns may be overwritten by a later call, so the name is copied
    // before the locale changes.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A missing locale fails the test rather than skipping it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_FAIL() << "the locale de_DE.UTF-8 is missing; the set-up script generates it";
    }
    TempDir dir;
    WindowFields fields = pointFields(kWorkedExample);
    const RunResult result = runBerechnung(fields, dir, ',');
    // The old locale is put back before any ASSERT can return from the test.
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_EQ(result.end, RunEnd::Completed);
    // Under de_DE the C library writes a comma, yet the coefficient keeps its point; only the
    // table uses the chosen ',' separator.
    EXPECT_EQ(fields.text(Text3(2)), " .01430556");
    EXPECT_EQ(readBytes(dir / "pol.lst"), fixture("worked_example/pol.lst"));
    EXPECT_EQ(readBytes(dir / "ferlo_line.txt"), fixture("worked_example/ferlo_line.txt"));
    EXPECT_EQ(readBytes(dir / "tabtext.dat"), fixture("worked_example/tabtext.comma.dat"));
}

}  // namespace
}  // namespace polar
