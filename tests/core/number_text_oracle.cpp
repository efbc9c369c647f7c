// References for the number texts. Writing: as the program wrote them before
// they were built on fixed buffers, straightforward string work. Reading: the
// C library's conversion, which shares no code with the program's.
#include "number_text_oracle.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

namespace polar::oracle {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A finite value: NaN counts as 0, an infinity as the largest finite value.
double finiteOrClamped(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

// A double as 15 significant decimal digits: value = 0.d1d2...d15 * 10^pointPos
// with d1 != 0, i.e. pointPos digits stand before the decimal point.
struct DecimalForm {
    bool negative = false;
    std::string digits;  // 15 digits, or "0" for zero
    int pointPos = 1;
};

DecimalForm decimalForm(double value) {
    DecimalForm form;
    value = finiteOrClamped(value);
    if (value == 0.0) {
        form.digits = "0";
        return form;
    }
    form.negative = value < 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "d.dddddddddddddde+XX"
    const std::size_t e = text.find('e');
    form.digits.reserve(15);
    for (std::size_t i = 0; i < e; ++i)
        if (isDigit(text[i])) form.digits.push_back(text[i]);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    form.pointPos = exponent + 1;
    return form;
}

std::string withoutTrailingZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string numberText(double value) {
    const DecimalForm form = decimalForm(value);
    if (form.digits == "0") return " 0";
    const std::string digits = withoutTrailingZeros(form.digits);
    const int exponent = form.pointPos - 1;

    std::string text(1, form.negative ? '-' : ' ');
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        text += exponent < 0 ? '-' : '+';
        const std::string expDigits = std::to_string(std::abs(exponent));
        if (expDigits.size() < 2) text += '0';
        text += expDigits;
        return text;
    }
    if (form.pointPos <= 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-form.pointPos), '0');
        text += digits;
        return text;
    }
    const auto whole = static_cast<std::size_t>(form.pointPos);
    if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
    } else {
        text.append(digits, 0, whole);
        text += '.';
        text.append(digits, whole, std::string::npos);
    }
    return text;
}

std::string formatNumber(double value, std::string_view pattern, char decimalSeparator) {
    const std::size_t point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        hasPoint ? pattern.substr(point + 1) : std::string_view();
    const auto minWholeDigits =
        static_cast<std::size_t>(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    const std::size_t fractionDigits = fractionPattern.size();
    const std::size_t requiredFractionDigits =
        std::min(fractionPattern.find('#'), fractionPattern.size());

    const DecimalForm form = decimalForm(value);
    std::string whole;
    std::string fraction;
    if (form.digits != "0") {
        if (form.pointPos <= 0) {
            fraction.assign(static_cast<std::size_t>(-form.pointPos), '0');
            fraction += form.digits;
        } else {
            const auto wholeCount = static_cast<std::size_t>(form.pointPos);
            whole = form.digits.substr(0, wholeCount);
            whole.append(wholeCount - whole.size(), '0');
            if (form.digits.size() > wholeCount) fraction = form.digits.substr(wholeCount);
        }
    }
    if (fraction.size() > fractionDigits) {
        const bool roundUp = fraction[fractionDigits] >= '5';
        fraction.resize(fractionDigits);
        if (roundUp) {
            std::string all = whole + fraction;
            const std::size_t before = all.size();
            incrementDigits(all);
            const std::size_t wholeCount = whole.size() + (all.size() - before);
            whole = all.substr(0, wholeCount);
            fraction = all.substr(wholeCount);
        }
    }
    fraction.append(fractionDigits - fraction.size(), '0');

    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (whole.size() < minWholeDigits) whole.insert(0, minWholeDigits - whole.size(), '0');
    while (fraction.size() > requiredFractionDigits && fraction.back() == '0') fraction.pop_back();

    std::string text;
    if (form.negative && !isZero) text += '-';
    text += whole;
    if (hasPoint) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

std::optional<double> parseNumber(std::string_view text) {
    // Shares nothing with the program's reading: the blanks, tabs and line
    // feeds that may stand anywhere are dropped first, the longest start that
    // is a number is measured on what is left, and the C library's strtod in
    // the "C" locale, which rounds correctly, gives its value.
    std::string squeezed;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') squeezed += c;
    const auto digitsFrom = [&squeezed](std::size_t at) {
        std::size_t end = at;
        while (end < squeezed.size() && isDigit(squeezed[end])) ++end;
        return end;
    };
    std::size_t end = squeezed.empty() || (squeezed[0] != '+' && squeezed[0] != '-') ? 0 : 1;
    const std::size_t wholeEnd = digitsFrom(end);
    std::size_t digitCount = wholeEnd - end;
    end = wholeEnd;
    if (end < squeezed.size() && squeezed[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        digitCount += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digitCount == 0) return std::nullopt;
    if (end < squeezed.size() && (squeezed[end] == 'e' || squeezed[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < squeezed.size() && (squeezed[exponent] == '+' || squeezed[exponent] == '-'))
            ++exponent;
        if (digitsFrom(exponent) > exponent) end = digitsFrom(exponent);
    }
    // strtod also reads "1." and ".5" and "-.5"; a text like "." with no
    // digit was turned away above.
    const std::string number = squeezed.substr(0, end);
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    if (value == 0.0) return 0.0;  // never a negative zero
    return value;
}

}  // namespace polar::oracle
