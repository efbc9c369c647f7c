#include "library/plr_file.h"

#include <gtest/gtest.h>

#include "library/polar_text.h"

namespace polar {
namespace {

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
        EXPECT_EQ(polarFileBytes(record),
                  "Model\r\n90.0\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n325\r\n10.5\r\n")
            << c.what;
    }
}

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

TEST(PlrFile, TakesTheLargestNumbersThatStillFit) {
    const auto read = parsePlrFile(
        "1.7976931348623157e308,0,90,-0.62,130,-1.05,180,-2.1,1.7976931348623157E+308\n");
    ASSERT_TRUE(std::holds_alternative<PlrPolar>(read));
    EXPECT_EQ(std::get<PlrPolar>(read).massText, "1.7976931348623157e308");
}

TEST(ModelName, AnOutsideNameNeverMovesTheLinesOfThePolarFile) {
    const struct {
        std::string stem;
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
    const auto plr = parsePlrFile("325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n");
    ASSERT_TRUE(std::holds_alternative<PlrPolar>(plr));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(modelNameOf(c.stem), c.model);
        const auto back = parsePolarFile(
            polarFileBytes(polarRecordOf(std::get<PlrPolar>(plr), modelNameOf(c.stem))));
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(back));
        EXPECT_EQ(std::get<PolarRecord>(back).v1Text, "90");
        EXPECT_EQ(std::get<PolarRecord>(back).areaText, "10.5");
    }
}

}  // namespace
}  // namespace polar
