/*
 * Tests for reading numbers out of texts and writing them back. numberValue takes the number at
 * the start of a text and parseNumber tells whether a text holds one at all. numberText writes the
 * plain form and formatNumber writes by a "0"/"#" pattern with the locale's decimal separator.
 * readPatternText reads such a pattern text back. The cases also cover roundToDecimals, commaToDot
 * and trimBlanks, along with the edge cases of empty, odd, huge and tiny input.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace polar {
namespace {

// Pairs an input text with the value numberValue must read from it; a text with no number reads as
// 0.
struct ValueCase {
    const char* text;
    double value;
};

TEST(NumberValue, ReadsTheNumberAtTheStartOfAText) {
    // Blanks, tabs and newlines are skipped anywhere, so "1 5" is 15 and "- 4" is −4. A comma or a
    // second point ends the number: "12,5" is 12 and "1.2.3" is 1.2. An exponent letter with no
    // digits after it is dropped ("2E+" is 2), while a leading E gives 0.
    const ValueCase cases[] = {
        {"", 0},
        {"  12.5 kg", 12.5},
        {"12,5", 12},
        {"1 5", 15},
        {"-2E-04", -0.0002},
        {"0,85", 0},
        {"1.2.3", 1.2},
        {"-.5", -0.5},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"+7", 7},
        {"5.", 5},
        {"\t3\n4", 34},
        {"1e3", 1000},
        {"1E", 1},
        {"2E+", 2},
        {"3e x", 3},
        {" 60, .54", 60},
        {"- 4", -4},
        {"1 E 2", 100},
        {"E5", 0},
        {"0.00009375", 0.00009375},
    };
    // The text goes into the message between quotes so that an empty or blank input still shows in
    // a failure.
    for (const ValueCase& c : cases)
        EXPECT_DOUBLE_EQ(numberValue(c.text), c.value) << "'" << c.text << "'";
}

// Only a digit makes a number: "-." has a sign and a point but no digit and is refused, while
// "-.0" is accepted.
TEST(NumberValue, TellsWhetherATextHoldsANumber) {
    EXPECT_FALSE(parseNumber("abc"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("-."));
    EXPECT_TRUE(parseNumber("0"));
    EXPECT_TRUE(parseNumber("-.0"));
}

// Texts beyond the double range saturate to ±max, never infinity. Texts below it become 0 with a
// positive sign. "-1E-320" is subnormal and is kept exactly.
TEST(NumberValue, StaysFiniteBeyondTheRangeOfDoubles) {
    EXPECT_EQ(numberValue("1E308"), 1e308);
    EXPECT_EQ(numberValue("1E400"), std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue("-1E400"), -std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue("1E-400"), 0.0);
    EXPECT_FALSE(std::signbit(numberValue("-1E-400")));
    EXPECT_EQ(numberValue("-1E-320"), -1e-320);
    EXPECT_EQ(numberValue("1E99999999999999999999"), std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue(std::string(5000, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(numberValue("0." + std::string(5000, '0') + "1"), 0.0);
}

struct TextCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesThePlainNumberText) {
    // A space stands where a minus sign would go, and the zero before the point is dropped. At
    // most 15 significant digits are kept, so 0.1 + 0.2 writes " .3". The E form, with a signed
    // exponent of at least two digits, is used from 1E15 up and below 0.0001; 0.0001 itself stays
    // plain. -0.0 writes " 0".
    const TextCase cases[] = {
        {60, " 60"},
        {0, " 0"},
        {-0.0, " 0"},
        {32.45, " 32.45"},
        {1.5, " 1.5"},
        {0.85, " .85"},
        {-0.5, "-.5"},
        {1.0 / 3.0, " .333333333333333"},
        {-0.00011389, "-.00011389"},
        {0.0001, " .0001"},
        {0.00009375, " 9.375E-05"},
        {0.1 + 0.2, " .3"},
        {1e15, " 1E+15"},
        {999999999999999, " 999999999999999"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {-1.5e-300, "-1.5E-300"},
        {300, " 300"},
        {6.94, " 6.94"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, WritesWholeNumbersAndPatternTexts) {
    // The int16 overload uses the same sign column. numberTextOfPattern rereads a pattern text
    // with its separator and drops leading zeros and trailing fraction zeros: "-00.98500000" gives
    // "-.985".
    EXPECT_EQ(numberText(std::int16_t{2}), " 2");
    EXPECT_EQ(numberText(std::int16_t{0}), " 0");
    EXPECT_EQ(numberText(std::int16_t{-1}), "-1");
    EXPECT_EQ(numberText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(numberTextOfPattern("01.50000000", '.'), " 1.5");
    EXPECT_EQ(numberTextOfPattern("2.00", '.'), " 2");
    EXPECT_EQ(numberTextOfPattern("2,00", ','), " 2");
    EXPECT_EQ(numberTextOfPattern("-00.98500000", '.'), "-.985");
    EXPECT_EQ(numberTextOfPattern("0,54", ','), " .54");
}

// Checks only that no "inf" or "nan" is written and that a pattern text holds nothing but sign,
// digits and point.
TEST(NumberText, NeverWritesInfinityOrNan) {
    for (double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        const std::string text = numberText(value);
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(formatNumber(value, "0.00", '.').find_first_not_of("-0123456789."),
                  std::string::npos);
    }
}

// One value and pattern, with the text expected for a dot separator and for a comma separator.
struct PatternCase {
    double value;
    const char* pattern;
    const char* dotText;
    const char* commaText;
};

TEST(FormatNumber, WritesByPatternWithTheLocaleSeparator) {
    // "0" places are always written, but "#" places only when they carry a digit: 0.04 by "##.#"
    // gives a bare ".". A value rounding to zero loses its minus sign. The half of -2.25 goes away
    // from zero to -2.3, whereas roundToDecimals takes -1.25 to -1.2.
    const PatternCase cases[] = {
        {-0.000113889, "00.00000000", "-00.00011389", "-00,00011389"},
        {0.0143055556, "00.00000000", "00.01430556", "00,01430556"},
        {123.4, "00.00000000", "123.40000000", "123,40000000"},
        {-0.985, "00.00000000", "-00.98500000", "-00,98500000"},
        {0.5412, "0.00", "0.54", "0,54"},
        {12, "0.00", "12.00", "12,00"},
        {0.125, "0.00", "0.13", "0,13"},
        {2.675, "0.00", "2.68", "2,68"},   // a half judged on 15 significant digits
        {-0.001, "0.00", "0.00", "0,00"},  // no "-" on a value shown as zero
        {-0.12, "0.00", "-0.12", "-0,12"},
        {9.999, "0.00", "10.00", "10,00"},
        {-100.25, "0.00", "-100.25", "-100,25"},
        {40, "0.0", "40.0", "40,0"},
        {0.04, "0.0", "0.0", "0,0"},
        {-2.25, "0.0", "-2.3", "-2,3"},
        {40.3225, "##.#", "40.3", "40,3"},
        {13.8889, "##.#", "13.9", "13,9"},
        {38.04, "##.#", "38.", "38,"},
        {0.5, "##.#", ".5", ",5"},
        {123.45, "##.#", "123.5", "123,5"},
        {0.04, "##.#", ".", ","},
        {99.96, "##.#", "100.", "100,"},
        {1e20, "0.0", "100000000000000000000.0", "100000000000000000000,0"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern, '.'), c.dotText) << c.value << " " << c.pattern;
        EXPECT_EQ(formatNumber(c.value, c.pattern, ','), c.commaText)
            << c.value << " " << c.pattern;
    }
}

// Far beyond any polar, and still never cut: the whole number by every
// pattern, the exponent form in the plain number text.
TEST(NumberTexts, HugeValuesAreNeverCut) {
    const double largest = std::numeric_limits<double>::max();
    const std::string ones70 = "1" + std::string(70, '0');
    const std::string ones300 = "1" + std::string(300, '0');
    // 15 significant digits of 1.7976931348623157E+308, then zeros: 309 digits.
    const std::string largestDigits = "179769313486232" + std::string(294, '0');
    // Each case holds its plain text and the whole-number digits. Each pattern below appends only
    // its own fraction part to those digits.
    const struct {
        double value;
        const char* plain;
        std::string whole;  // the digits before the point by every pattern
    } cases[] = {
        {1e70, " 1E+70", ones70},
        {-1e70, "-1E+70", "-" + ones70},
        {1e300, " 1E+300", ones300},
        {-1e300, "-1E+300", "-" + ones300},
        {largest, " 1.79769313486232E+308", largestDigits},
        {-largest, "-1.79769313486232E+308", "-" + largestDigits},
        {1e70 / 10.5, " 9.52380952380952E+68", "952380952380952" + std::string(54, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(numberText(c.value), c.plain);
        // The digits past the 15th significant one come out as zeros, but the whole part is never
        // shortened, however many digits it has.
        EXPECT_EQ(formatNumber(c.value, "00.00000000", '.'), c.whole + ".00000000");
        EXPECT_EQ(formatNumber(c.value, "0.00", ','), c.whole + ",00");
        EXPECT_EQ(formatNumber(c.value, "0.0", '.'), c.whole + ".0");
        EXPECT_EQ(formatNumber(c.value, "##.#", ','), c.whole + ",");
    }
    // The smallest values go to the exponent form, or round to zero by a pattern.
    EXPECT_EQ(numberText(4.9406564584124654e-324), " 4.94065645841247E-324");
    // The 15 significant digits end in a zero, which is dropped: 2.22507385850720 becomes
    // 2.2250738585072.
    EXPECT_EQ(numberText(-2.2250738585072014e-308), "-2.2250738585072E-308");
    EXPECT_EQ(formatNumber(-4.9406564584124654e-324, "0.00", '.'), "0.00");
    EXPECT_EQ(formatNumber(4.9406564584124654e-324, "##.#", '.'), ".");
}

// The separator given decides how the text is read, so "0,54" with ',' reads as 0.54.
TEST(PatternText, ReadsBackWithTheLocaleSeparator) {
    EXPECT_DOUBLE_EQ(readPatternText("0,54", ','), 0.54);
    EXPECT_DOUBLE_EQ(readPatternText("0.54", '.'), 0.54);
    EXPECT_DOUBLE_EQ(readPatternText("-100,25", ','), -100.25);
}

TEST(Rounding, HalfGoesUpwards) {
    // Halves go towards plus infinity: 38.25 goes to 38.3 but -1.25 goes to -1.2. 32.445 still
    // reaches 32.45 although its double lies just off the half.
    const double cases[][3] = {
        {38.25, 1, 38.3},        {-1.25, 1, -1.2},     {32.445, 2, 32.45},        {30.86, 1, 30.9},
        {299.94 / 10, 2, 29.99}, {299.96 / 10, 2, 30}, {3.14159 / 0.1, 2, 31.42},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundToDecimals(c[0], static_cast<int>(c[1])), c[2]) << c[0];
}

TEST(Rounding, TheLargestValuesStayAsTheyAre) {
    // Every double from 2^52 on is whole: nothing to round, and 10^decimals
    // times it may be beyond the range.
    const double largest = std::numeric_limits<double>::max();
    const double cases[][2] = {
        {largest, 2}, {-largest, 2}, {largest, 1}, {1e300, 2}, {4503599627370497.0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundToDecimals(c[0], static_cast<int>(c[1])), c[0]) << c[0];
    // This value is just below 2^52 and so is still rounded: the half goes up to 2^52.
    EXPECT_EQ(roundToDecimals(4503599627370495.5, 0), 4503599627370496.0);
}

TEST(CommaToDot, ReplacesEveryComma) {
    EXPECT_EQ(commaToDot("12.5"), "12.5");
    // The following line shows the effect: numberValue stops at the second point and reads 1.234.
    EXPECT_EQ(commaToDot("1,234,5"), "1.234.5");
    EXPECT_DOUBLE_EQ(numberValue(commaToDot("1,234,5")), 1.234);
    EXPECT_EQ(commaToDot(""), "");
}

TEST(Trimming, RemovesOnlyOuterBlanks) {
    EXPECT_EQ(trimBlanks(" 90 "), "90");
    EXPECT_EQ(trimBlanks("  "), "");
    // Outer tabs are not removed; only the outer spaces are.
    EXPECT_EQ(trimBlanks("\t9 0\t"), "\t9 0\t");
}

}  // namespace
}  // namespace polar
