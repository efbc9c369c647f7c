/*
 * Tests the PLR side of the polar library. parsePlrFile reads comment lines starting with '*' and
 * the first line of comma-separated numbers: mass, a second value, V1, W1, V2, W2, V3, W3 with
 * negative sinks, then wing area. polarRecordOf turns that into a PolarRecord with positive sinks.
 * Going the other way, plrValuesOf checks a record's texts and plrFileBytes writes a name comment
 * and one line of numbers, while modelNameOf fits an outside name to a polar file's first line.
 * expectRoundTrip chains all of these to show the values survive.
 */
#include "library/plr_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/number_text.h"
#include "library/model_name.h"
#include "support/accepted.h"

namespace polar {
namespace {

using testing::accepted;

// Comments, blank lines, CR LF or LF ends, a missing final line end and a byte-order mark all
// leave the same polar. Numbers after the wing area, such as 7 and 8 in the first case, do not
// change the result.
TEST(PlrFile, ReadsTheFirstLineOfNumbers) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"LF, comments and blank lines before",
         "* a comment\n   * indented comment\n\n 325, 100, 90.0, -0.62 , 130, -1.05, 180, -2.10, "
         "10.5, 7, 8\n* trailing\n"},
        {"CR LF, no line end at the end",
         "*LS4 style\r\n\r\n325,100,90.0,-0.62,130,-1.05,180,-2.10,10.5"},
        {"a byte-order mark before a comment",
         "\xEF\xBB\xBF* Model\r\n325,0,90.0,-0.62,130,-1.05,180,-2.10,10.5\r\n"},
        {"a byte-order mark before the numbers",
         "\xEF\xBB\xBF"
         "325,0,90.0,-0.62,130,-1.05,180,-2.10,10.5\n"},
    };
    for (const Case& c : cases) {
        const auto read = parsePlrFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PlrPolar>(read)) << c.what;
        const PolarRecord record = polarRecordOf(std::get<PlrPolar>(read), "Model");
        // The mass becomes the weight line and the sinks lose their sign, so 325 and −2.10 are
        // written as 325 and 2.1.
        EXPECT_EQ(polarFileBytes(record),
                  "Model\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.1\r\n325\r\n10.5\r\n")
            << c.what;
    }
}

TEST(PlrFile, WritesEachNumberInItsShortestPlainForm) {
    // Exponents, signs and trailing zeros are dropped: 3.3e2 becomes 330, +180 becomes 180 and
    // 10.50 becomes 10.5. 1e5 is written plainly as 100000, while 1e15 becomes 1e+15 and 1e-320
    // keeps its exponent.
    const struct {
        const char* numbers;
        const char* lines;  // V1 to W3, weight, area
    } cases[] = {
        {"3.3e2,0,9E1,-6.2e-1,130.000,-1.050,+180,-2.10,10.50",
         "90 130 180 0.62 1.05 2.1 330 10.5"},
        {"1e5,0,90,-0.0001,130,-1.05,180,-2.1,1e-320", "90 130 180 0.0001 1.05 2.1 100000 1e-320"},
        {"1e15,0,90,-1e-5,130,-1.05,180,-2.1,0.1", "90 130 180 1e-05 1.05 2.1 1e+15 0.1"},
    };
    for (const auto& c : cases) {
        const auto read = parsePlrFile(c.numbers);
        ASSERT_TRUE(std::holds_alternative<PlrPolar>(read)) << c.numbers;
        const PolarRecord r = polarRecordOf(std::get<PlrPolar>(read), "M");
        EXPECT_EQ(r.v1Text + " " + r.v2Text + " " + r.v3Text + " " + r.w1Text + " " + r.w2Text +
                      " " + r.w3Text + " " + r.weightText + " " + r.areaText,
                  c.lines)
            << c.numbers;
    }
}

// A name is taken only from a first line of "* " and text with no comma, directly above the
// numbers and with no other comment. One star and one blank are dropped and the rest is kept byte
// for byte, so "* * star" gives "* star".
TEST(PlrFile, TakesTheModelNameFromTheCommentLineItWrites) {
    const std::string numbers = "325,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string name;  // empty: none, the file's name is taken
    } cases[] = {
        {"as written", "* Racer 15m\r\n" + numbers, "Racer 15m"},
        {"LF line ends", "* Racer 15m\n" + numbers, "Racer 15m"},
        {"a byte-order mark", "\xEF\xBB\xBF* Racer 15m\r\n" + numbers, "Racer 15m"},
        {"blanks kept as written", "*   two  blanks \r\n" + numbers, "  two  blanks "},
        {"a Latin-1 name", "* S\xE4gler; \"15m\"\r\n" + numbers, "S\xE4gler; \"15m\""},
        {"a star in the name", "* * star\r\n" + numbers, "* star"},
        {"no comment", numbers, ""},
        {"no blank after the star", "*Racer\r\n" + numbers, ""},
        {"only blanks", "*    \r\n" + numbers, ""},
        {"a comma: a description of the columns", "* Mass [kg], ballast [l], V1, W1\r\n" + numbers,
         ""},
        {"a blank line before the numbers", "* Racer 15m\r\n\r\n" + numbers, ""},
        {"a second comment", "* Racer 15m\r\n* from the maker\r\n" + numbers, ""},
        {"not the first line", "\r\n* Racer 15m\r\n" + numbers, ""},
    };
    for (const auto& c : cases) {
        const auto read = parsePlrFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PlrPolar>(read)) << c.what;
        EXPECT_EQ(std::get<PlrPolar>(read).modelName, c.name) << c.what;
    }
}

// A field must be a number and nothing more, so a trailing note or a stray letter makes it not a
// number. 1e-400 underflows to 0 and is reported as a mass not above 0, while 1e309, 1E400, −1e999
// and a 9 with 400 zeros are reported as too large, even in the second field. Speeds are compared
// by value, so 90.0, +90 and 13e1 match 90 or 130.
TEST(PlrFile, RefusesWhatGivesNoPolar) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"* only comments\n\n", "no line of numbers"},
        {"325,100,90,-0.62,130,-1.05,180\n", "fewer than eight numbers"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1\n", "no wing area"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1,\n", "no wing area"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1,0\n", "wing area 0 is not above 0"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1,-3\n", "wing area -3 is not above 0"},
        {"325,100,90,0.62,130,-1.05,180,-2.1,10\n", "sink rate 0.62 is not negative"},
        {"325,100,90,-0.62,130,-1.05,180,0,10\n", "sink rate 0 is not negative"},
        {"325,100,0,-0.62,130,-1.05,180,-2.1,10\n", "speed 0 is not above 0"},
        {"325,100,90,-0.62,1x30,-1.05,180,-2.1,10\n", "'1x30' is not a number"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1,10.5 ; note\n", "'10.5 ; note' is not a number"},
        {"0,100,90,-0.62,130,-1.05,180,-2.1,10\n", "mass 0 is not above 0"},
        {"-325,100,90,-0.62,130,-1.05,180,-2.1,10\n", "mass -325 is not above 0"},
        {"1e-400,100,90,-0.62,130,-1.05,180,-2.1,10\n", "mass 1e-400 is not above 0"},
        {"1e309,100,90,-0.62,130,-1.05,180,-2.1,10\n", "'1e309' is too large a number"},
        {"325,100,90,-0.62,130,-1.05,180,-2.1,1E400\n", "'1E400' is too large a number"},
        {"325,100,90,-1e999,130,-1.05,180,-2.1,10\n", "'-1e999' is too large a number"},
        {"325,-1e999,90,-0.62,130,-1.05,180,-2.1,10\n", "'-1e999' is too large a number"},
        {"325,100,9" + std::string(400, '0') + ",-0.62,130,-1.05,180,-2.1,10\n",
         "'9" + std::string(400, '0') + "' is too large a number"},
        {"325,100,90,-0.62,90.0,-1.05,180,-2.1,10\n", "the three speeds must differ"},
        {"325,100,90,-0.62,130,-1.05,+90,-2.1,10\n", "the three speeds must differ"},
        {"325,100,90,-0.62,130,-1.05,13e1,-2.1,10\n", "the three speeds must differ"},
        {"\xEF\xBB\xBF* only a comment\n", "no line of numbers"},
    };
    for (const Case& c : cases) {
        const auto read = parsePlrFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PlrProblem>(read)) << c.bytes;
        EXPECT_EQ(std::get<PlrProblem>(read).reason, c.reason) << c.bytes;
    }
}

// Builds a record from a name, six space-separated texts for V1, V2, V3, W1, W2 and W3, and the
// weight and area texts. std::min turns the npos of the last search into the string's end, so "90
// 130 180 0.62 1.05 2.1" ends on "2.1". Texts are kept as written, commas and units included.
PolarRecord record(const std::string& name, const std::string& points, const std::string& weight,
                   const std::string& area) {
    PolarRecord r{name, "", "", "", "", "", "", weight, area};
    std::string* const lines[] = {&r.v1Text, &r.v2Text, &r.v3Text, &r.w1Text, &r.w2Text, &r.w3Text};
    std::size_t start = 0;
    for (std::string* line : lines) {
        const std::size_t end = std::min(points.find(' ', start), points.size());
        *line = points.substr(start, end - start);
        start = end + 1;
    }
    return r;
}

// The record is validated with plrValuesOf and the result is passed to accepted, so this helper is
// meant only for records that are taken.
std::string plrOf(const PolarRecord& polar) {
    return plrFileBytes(polar.modelText, accepted(plrValuesOf(polar)));
}

// In every case here the second number is written as 0 and the sinks are negative. In the name,
// commas become semicolons, tabs and control characters become blanks, and CR LF becomes two
// blanks, since a comment with a comma is not read back as a name. Numbers are read as the window
// reads them, so "90km/h" gives 90 and ",62" gives 0.62.
TEST(PlrFile, WritesTheModelAsACommentAndThePolarAsOneLine) {
    struct Case {
        const char* what;
        PolarRecord polar;
        std::string plr;
    };
    const Case cases[] = {
        {"an example", record("Racer 15m", "100 150 200 0.64 1.26 2.55", "525", "10.5"),
         "* Racer 15m\r\n525,0,100,-0.64,150,-1.26,200,-2.55,10.5\r\n"},
        {"decimal commas and sinks without a 0",
         record("Demo", "90,5 130 180 ,62 0,6 .6", "350,5", "10,25"),
         "* Demo\r\n350.5,0,90.5,-0.62,130,-0.6,180,-0.6,10.25\r\n"},
        {"numbers as the window reads them",
         record("Demo", "90km/h 1.3e2 180.0 0.620 1.05 2.1", "3.25e2", " 10.5"),
         "* Demo\r\n325,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n"},
        {"a comma and control characters in the name",
         record("Demo, \"15m\"\tnew\x0c", "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         "* Demo; \"15m\" new \r\n350,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n"},
        {"a line break in the name", record("Demo\r\nx", "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         "* Demo  x\r\n350,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n"},
        {"a Latin-1 name", record("S\xE4gler", "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         "* S\xE4gler\r\n350,0,90,-0.62,130,-1.05,180,-2.1,10.5\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(plrOf(c.polar), c.plr) << c.what;
}

TEST(PlrFile, RefusesToWriteWhatGlideComputersDoNotTake) {
    struct Case {
        PolarRecord polar;
        std::string reason;
    };
    // Each reason names its field. A text that is no number, 0 or negative is refused alike,
    // 1e-320 as an area counts as not above 0, and "130,0" equals 130 through the decimal comma.
    const Case cases[] = {
        {record("D", "0 130 180 0.62 1.05 2.1", "350", "10.5"), "V1 is not a number above 0"},
        {record("D", "90 abc 180 0.62 1.05 2.1", "350", "10.5"), "V2 is not a number above 0"},
        {record("D", "90 130 -180 0.62 1.05 2.1", "350", "10.5"), "V3 is not a number above 0"},
        {record("D", "90 130 180 0 1.05 2.1", "350", "10.5"), "W1 is not a number above 0"},
        {record("D", "90 130 180 0.62 1.05 -2.1", "350", "10.5"), "W3 is not a number above 0"},
        {record("D", "90 130 180 0.62 1.05 2.1", "", "10.5"), "the weight is not a number above 0"},
        {record("D", "90 130 180 0.62 1.05 2.1", "350", "1e-320"),
         "the wing area is not a number above 0"},
        {record("D", "90 130 90 0.62 1.05 2.1", "350", "10.5"), "the three speeds must differ"},
        {record("D", "90 130 130,0 0.62 1.05 2.1", "350", "10.5"), "the three speeds must differ"},
    };
    for (const Case& c : cases) {
        const auto values = plrValuesOf(c.polar);
        ASSERT_TRUE(std::holds_alternative<PlrProblem>(values)) << c.reason;
        EXPECT_EQ(std::get<PlrProblem>(values).reason, c.reason);
    }
}

// Written out and imported again, a polar keeps its nine values, and its
// name as far as a comment line can hold it (`name`).
void expectRoundTrip(const PolarRecord& polar, const std::string& name) {
    const auto read = parsePlrFile(plrOf(polar));
    ASSERT_TRUE(std::holds_alternative<PlrPolar>(read)) << std::get<PlrProblem>(read).reason;
    const PlrPolar& plr = std::get<PlrPolar>(read);
    // The PLR read goes on through polarRecordOf, with the name passed through modelNameOf, into
    // polar-file bytes that parsePolarFile reads with checked numbers.
    const auto back = parsePolarFile(polarFileBytes(polarRecordOf(plr, modelNameOf(plr.modelName))),
                                     NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarRecord>(back));
    const PolarRecord& imported = std::get<PolarRecord>(back);
    EXPECT_EQ(imported.modelText, name);
    const std::pair<const std::string*, const std::string*> lines[] = {
        {&polar.v1Text, &imported.v1Text},         {&polar.v2Text, &imported.v2Text},
        {&polar.v3Text, &imported.v3Text},         {&polar.w1Text, &imported.w1Text},
        {&polar.w2Text, &imported.w2Text},         {&polar.w3Text, &imported.w3Text},
        {&polar.weightText, &imported.weightText}, {&polar.areaText, &imported.areaText}};
    // Texts may change form on the way, such as "90,5" to "90.5" or "0.600" to "0.6", so lines are
    // compared as numbers after commaToDot.
    for (const auto& [before, after] : lines)
        EXPECT_EQ(numberValue(commaToDot(*after)), numberValue(commaToDot(*before)))
            << "'" << *before << "' came back as '" << *after << "'";
}

TEST(PlrFile, ImportGivesBackEveryExample) {
    int examples = 0;
    // GLIMRA_EXAMPLES names the folder of example polars. Only .pol files count, and at least 5
    // must be found, so an empty folder fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
        if (entry.path().extension() != ".pol") continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        // Each example is read from disk with checked numbers, and the name it holds is the one
        // the round trip must give back.
        const auto read = readPolarFile(entry.path(), NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(read));
        const PolarRecord& polar = std::get<PolarRecord>(read);
        expectRoundTrip(polar, polar.modelText);
    }
    EXPECT_GE(examples, 5);
}

TEST(PlrFile, ImportGivesBackTheEdgeCases) {
    const struct {
        PolarRecord polar;
        std::string name;  // as imported
    } cases[] = {
        {record("Decimal commas", "90,5 130,25 180 0,62 1,05 2,1", "350,5", "10,5"),
         "Decimal commas"},
        {record("Sinks without a 0", "90 130 180 .6 .95 2", "350", "10.5"), "Sinks without a 0"},
        {record("Sinks with one", "90 130 180 0.6 0.95 2", "350", "10.5"), "Sinks with one"},
        {record("Trailing zeros", "90.00 130.0 180 0.600 1.050 2.100", "350.0", "10.50"),
         "Trailing zeros"},
        {record("Seventeen digits", "90.123456789012345 130 180 0.62345678901234567 1.05 2.1",
                "350.33333333333333", "10.5"),
         "Seventeen digits"},
        {record("Far out", "1e-300 1e150 1e300 1e-300 1e10 1e300", "1e300", "1e-300"), "Far out"},
        {record(std::string(1000, 'L'), "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         std::string(1000, 'L')},
        {record("* a star, \"quotes\" and commas, ", "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         "* a star; \"quotes\" and commas; "},
        {record("Tab\tand line\r\nbreak", "90 130 180 0.62 1.05 2.1", "350", "10.5"),
         "Tab and line  break"},
        {record("S\xE4gler", "90 130 180 0.62 1.05 2.1", "350", "10.5"), "S\xE4gler"},
        {record("D\xC3\xBCse", "90 130 180 0.62 1.05 2.1", "350", "10.5"), "D\xFCse"},
    };
    for (const auto& c : cases) {
        // Only the first 20 bytes of the name label the trace, which keeps the 1000-byte case
        // readable.
        SCOPED_TRACE(c.polar.modelText.substr(0, 20));
        expectRoundTrip(c.polar, c.name);
    }
}

TEST(PlrFile, TakesTheLargestNumbersThatStillFit) {
    // 1.7976931348623157e308 is the largest finite double, so it is taken where 1e309 is refused,
    // and massText keeps it as written.
    const auto read = parsePlrFile(
        "1.7976931348623157e308,0,90,-0.62,130,-1.05,180,-2.1,1.7976931348623157E+308\n");
    ASSERT_TRUE(std::holds_alternative<PlrPolar>(read));
    EXPECT_EQ(std::get<PlrPolar>(read).massText, "1.7976931348623157e308");
}

TEST(ModelName, AnOutsideNameNeverMovesTheLinesOfThePolarFile) {
    const struct {
        std::string stem;
        // modelNameOf turns CR, LF, NUL, ESC, DEL and a UTF-8 U+0085 into one blank each. Whatever
        // the stem, parsePolarFile still finds V1 and the area on their own lines.
        std::string model;  // Latin-1, as the first line holds it
    } cases[] = {
        {"new\nline", "new line"},
        {"cr\rlf\r\n", "cr lf  "},
        {"tab\tesc\x1b[1mdel\x7f", "tab esc [1mdel "},
        {std::string("nul\0", 4), "nul "},
        {"C1 \xC2\x85 next line", "C1   next line"},  // U+0085 in UTF-8: one blank
        {"D\xC3\xBCse", "D\xFCse"},                   // UTF-8 that fits Latin-1 is converted
        {"Euro \xE2\x82\xAC", "Euro \xE2\x82\xAC"},   // beyond Latin-1: bytes stay
        {"Latin-1 \x85", "Latin-1 \x85"},             // a Latin-1 byte of a non-UTF-8 name stays
    };
    // One PLR read serves every case, and only the model name differs between them.
    const auto plr = parsePlrFile("325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n");
    ASSERT_TRUE(std::holds_alternative<PlrPolar>(plr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(modelNameOf(c.stem), c.model);
        const auto back = parsePolarFile(
            polarFileBytes(polarRecordOf(std::get<PlrPolar>(plr), modelNameOf(c.stem))),
            NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(back));
        // V1 on its line and the area on the last line show that no line was added or lost.
        EXPECT_EQ(std::get<PolarRecord>(back).v1Text, "90");
        EXPECT_EQ(std::get<PolarRecord>(back).areaText, "10.5");
    }
}

}  // namespace
}  // namespace polar
