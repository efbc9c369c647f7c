#include "library/plr_file.h"

#include <gtest/gtest.h>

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
    };
    for (const Case& c : cases) {
        const auto read = parsePlrFile(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PlrProblem>(read)) << c.bytes;
        EXPECT_EQ(std::get<PlrProblem>(read).reason, c.reason) << c.bytes;
    }
}

}  // namespace
}  // namespace polar
