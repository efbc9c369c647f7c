// numberText and formatNumber against the straightforward forms they
// replaced (number_text_oracle.cpp), byte for byte, over millions of
// values: random bit patterns, decimal halves at every rounding place,
// subnormals, carries and the extremes, with every pattern the program uses
// and some it does not, and both decimal separators.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "number_text_oracle.h"

namespace polar {
namespace {

// The program's patterns, then some that it does not use but that the
// pattern rules allow.
const char* const kPatterns[] = {"00.00000000", "0.00",   "0.0",    "##.#",   "0.###",
                                 "0.000",       "0.0000", "0",      "#",      "",
                                 ".",           "#.0#",   "000.##", "0.#####"};

double ofBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr std::size_t kPatternCount = std::size(kPatterns);

// Compares both forms of values; stops the test after the first few
// differences, which say all there is to say.
class Comparison {
public:
    // The plain text and every pattern.
    void check(double value, char separator) {
        expectSame(value, numberText(value), oracle::numberText(value), "numberText");
        for (const char* pattern : kPatterns) checkPattern(value, pattern, separator);
        ++checked_;
    }
    // The plain text and two patterns, taken in turn as `turn` counts on:
    // for the millions of values, where every pattern gets its share.
    void checkInTurn(double value, char separator, std::size_t turn) {
        expectSame(value, numberText(value), oracle::numberText(value), "numberText");
        checkPattern(value, kPatterns[turn % kPatternCount], separator);
        checkPattern(value, kPatterns[(turn + kPatternCount / 2) % kPatternCount], separator);
        ++checked_;
    }
    long checked() const { return checked_; }
    bool tooManyFailures() const { return failures_ > 20; }

private:
    void checkPattern(double value, const char* pattern, char separator) {
        expectSame(value, formatNumber(value, pattern, separator),
                   oracle::formatNumber(value, pattern, separator), pattern);
    }
    void expectSame(double value, const std::string& fast, const std::string& reference,
                    const char* what) {
        if (fast == reference) return;
        ++failures_;
        char bits[32];
        std::uint64_t raw;
        std::memcpy(&raw, &value, sizeof raw);
        *std::to_chars(bits, bits + sizeof bits - 1, raw, 16).ptr = '\0';
        ADD_FAILURE() << what << " of " << value << " (bits 0x" << bits << "): '" << fast
                      << "' instead of '" << reference << "'";
    }

    long checked_ = 0;
    int failures_ = 0;
};

TEST(NumberTextOracle, RandomBitPatternsAndSubnormals) {
    Comparison comparison;
    std::mt19937_64 random(20);
    for (int i = 0; i < 1'500'000 && !comparison.tooManyFailures(); ++i) {
        std::uint64_t bits = random();
        // Every eighth a subnormal: exponent bits zero.
        if (i % 8 == 0) bits &= 0x800F'FFFF'FFFF'FFFFull;
        comparison.checkInTurn(ofBits(bits), i % 2 == 0 ? '.' : ',',
                               static_cast<std::size_t>(i / 2));
    }
    EXPECT_EQ(comparison.checked(), 1'500'000);
}

TEST(NumberTextOracle, HalvesAndNinesAtEveryRoundingPlace) {
    // n + 0.5 and n + 0.4999.../0.5000...1 at 0 to 9 decimals, and runs of
    // nines that carry into a new digit: where rounding decides.
    Comparison comparison;
    std::mt19937_64 random(22);
    std::size_t turn = 0;
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        for (int i = 0; i < 60'000; ++i) {
            const auto whole = static_cast<double>(random() % 2'000'000);
            const double half = (whole + 0.5) / scale;
            for (const double value :
                 {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), -half}) {
                comparison.checkInTurn(value, i % 2 == 0 ? ',' : '.', turn++);
            }
        }
        for (int nines = 1; nines <= 17; ++nines) {
            double value = 0;
            for (int n = 0; n < nines; ++n) value = value * 10 + 9;
            for (const double shifted : {value / scale, value / scale / 1e6, value * 1e10 / scale})
                for (const char separator : {'.', ','}) {
                    comparison.check(shifted, separator);
                    comparison.check(-shifted, separator);
                }
        }
    }
    // Halves written as decimal texts, read to the nearest double.
    for (int i = 0; i < 100'000; ++i) {
        const std::string text =
            std::to_string(random() % 100'000) + "." + std::to_string(random() % 1000) + "5";
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        comparison.checkInTurn(value, '.', turn++);
        comparison.checkInTurn(-value / 1000, ',', turn++);
    }
    // Sixteen significant digits ending in 5: the nearest double lies
    // just above or just below the half of the fifteenth digit.
    for (int i = 0; i < 200'000; ++i) {
        std::string text = std::to_string(1 + random() % 9) + ".";
        for (int digit = 0; digit < 14; ++digit) text += static_cast<char>('0' + random() % 10);
        text += "5e" + std::to_string(static_cast<int>(random() % 40) - 20);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        comparison.checkInTurn(value, i % 2 == 0 ? '.' : ',', turn++);
    }
    EXPECT_FALSE(comparison.tooManyFailures());
}

TEST(NumberTextOracle, OrdinarySizesAndTheirRoundingEdges) {
    // The sizes of speeds, sinks, masses and coefficients, from 1E-8 to
    // 1E14, and values a little off a half or a whole of a place that a
    // pattern rounds at, up to where 15 digits no longer reach past it.
    Comparison comparison;
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> magnitude(-8, 14);
    std::size_t turn = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double value = std::pow(10.0, magnitude(random));
        comparison.checkInTurn(i % 2 == 0 ? value : -value, i % 3 == 0 ? ',' : '.', turn++);
    }
    const double offsets[] = {0.5,    0.4999, 0.5001, 0.498,  0.502,    0.4979, 0.5021,
                              0.9979, 0.998,  0.9981, 0.9999, 0.000001, 0.0019, 0.0021};
    for (int decimals = 0; decimals <= 8; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        for (int digits = 1; digits <= 15; ++digits) {
            const double top = std::pow(10.0, digits);
            for (int i = 0; i < 400; ++i) {
                const auto whole = static_cast<double>(random() % static_cast<std::uint64_t>(top));
                for (const double offset : offsets) {
                    const double value = (whole + offset) / scale;
                    comparison.checkInTurn(value, i % 2 == 0 ? '.' : ',', turn++);
                    comparison.checkInTurn(-value, ',', turn++);
                }
            }
        }
    }
    EXPECT_FALSE(comparison.tooManyFailures());
}

TEST(NumberTextOracle, ExtremesAndBoundaries) {
    Comparison comparison;
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::epsilon(),
                                  1e70,
                                  1e300,
                                  4503599627370496.0,
                                  9007199254740993.0};
    // Powers of ten and their neighbours: where the exponent form begins
    // and ends, and where a digit is added.
    for (int exponent = -325; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (const double value :
             {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308), 5 * power,
              9.99999999999999 * power, 9.999999999999999 * power, 1.5 * power})
            values.push_back(value);
    }
    for (const double value : values)
        for (const char separator : {'.', ','}) {
            comparison.check(value, separator);
            comparison.check(-value, separator);
        }
    EXPECT_FALSE(comparison.tooManyFailures());
}

TEST(NumberTextOracle, ReadingLongExponentsAndEdges) {
    // Texts the random ones below seldom make, with the values worked out
    // by hand: an exponent's leading zeros count for nothing however many.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e0000000000001", 10.0},
        {"2.5E-00000000000000003", 0.0025},
        {"7e000000000000000000", 7.0},
        {"1e400", std::numeric_limits<double>::max()},
        {"-1e400", -std::numeric_limits<double>::max()},
        {"1e-400", 0.0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1 2 . 5 e 1", 125.0},
        {"- .5", -0.5},
        {"3e+", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = parseNumber(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
        EXPECT_EQ(oracle::parseNumber(c.text), value);
    }
}

TEST(NumberTextOracle, ReadingAsTheCLibraryReads) {
    // Texts of digits, points, signs, exponents, blanks and other bytes, of
    // every length up to 30: the program reads the value the C library's
    // correctly rounded conversion gives for the same number, to the bit.
    std::mt19937_64 random(26);
    const std::string alphabet = "0123456789012345678901234567890123456789..--+eE \t\n,x";
    int failures = 0;
    for (int i = 0; i < 600'000 && failures < 20; ++i) {
        std::string text;
        const std::size_t length = random() % 31;
        const bool plain = i % 2 == 0;  // half of them of the plain kind only
        for (std::size_t n = 0; n < length; ++n) {
            const std::size_t choices = plain ? 44 : alphabet.size();
            text += alphabet[random() % choices];
        }
        const auto fast = parseNumber(text);
        const auto reference = oracle::parseNumber(text);
        const bool same = fast.has_value() == reference.has_value() &&
                          (!fast || std::memcmp(&*fast, &*reference, sizeof(double)) == 0);
        if (!same) {
            ++failures;
            ADD_FAILURE() << "'" << text << "': " << (fast ? std::to_string(*fast) : "nothing")
                          << " instead of " << (reference ? std::to_string(*reference) : "nothing");
        }
    }
}

}  // namespace
}  // namespace polar
