/*
 * Checks that parseNumberField accepts a text only when the whole of it is one decimal number with
 * an optional sign, point and exponent. Blanks, commas, hex, inf, nan and values such as 1e400 or
 * 1e-320 are refused.
 */
#include "core/number_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace polar {
namespace {

TEST(NumberField, ReadsATextThatIsOneNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.62", 0.62}, {".6", 0.6},          {"6.", 6},        {"-2.10", -2.1},
        {"+130", 130},  {"1.5E-05", 1.5e-05}, {"3.3e2", 330},   {"-0", 0},
        {"007", 7},     {"2.5e+1", 25},       {"1e308", 1e308}, {"0.0000", 0},
    };
    for (const Case& c : cases) {
        const auto value = parseNumberField(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        // A text like "-0" must come back as plain 0, never a negative zero.
        EXPECT_FALSE(std::signbit(*value) && *value == 0) << c.text;
    }
}

TEST(NumberField, RefusesAnythingElse) {
    for (const char* text :
         {"",    " 1", "1 ",  "1 000", "0,6",  "1.2.3", ".",     "-",      "+-1",    "1e",
          "1e+", "e5", "inf", "nan",   "0x10", "12a",   "1e400", "-1e400", "1e-320", "--1"}) {
        EXPECT_FALSE(parseNumberField(text)) << text;
    }
}

}  // namespace
}  // namespace polar
