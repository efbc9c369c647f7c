#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace polar {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A finite value: NaN counts as 0, an infinity as the largest finite value.
double finiteOrClamped(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

constexpr int kSignificant = 15;

// A double as 15 significant decimal digits: value = 0.d1d2...d15 * 10^pointPos
// with d1 != 0, i.e. pointPos digits stand before the decimal point. Held in
// place, so that a number text costs no memory but its result.
struct DecimalForm {
    bool negative = false;
    bool zero = true;
    char digits[kSignificant] = {};
    int pointPos = 1;
};

DecimalForm decimalForm(double value) {
    DecimalForm form;
    value = finiteOrClamped(value);
    if (value == 0.0) return form;
    form.zero = false;
    form.negative = value < 0;
    // The shortest digits that read back as the value ("d.ddde+XX", at most
    // 17 digits) are quick to make. The value lies within half a unit in
    // their last place, and so on the same side of every 15-digit rounding
    // boundary as they do, unless they end on such a boundary: 16 digits
    // ending in 5. Only then are the 15 digits worked out from the value
    // itself, which takes several times as long.
    char text[32];
    const auto shortest =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    const char* const e = std::find(text, shortest.ptr, 'e');
    char digits[17];
    int count = 0;
    for (const char* c = text; c < e; ++c)
        if (*c != '.') digits[count++] = *c;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), shortest.ptr, exponent);
    // A subnormal value has fewer significant bits, and its shortest
    // digits are no guide to its 15.
    const bool subnormal = std::fabs(value) < std::numeric_limits<double>::min();
    if (subnormal || (count == kSignificant + 1 && digits[kSignificant] == '5')) {
        // "d.dddddddddddddde+XX", correctly rounded to 15 digits.
        const auto result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                          std::chars_format::scientific, kSignificant - 1);
        form.digits[0] = text[0];
        std::copy(text + 2, text + 1 + kSignificant, form.digits + 1);
        const char* const precise = text + 1 + kSignificant;
        std::from_chars(precise + (precise[1] == '+' ? 2 : 1), result.ptr, exponent);
        form.pointPos = exponent + 1;
        return form;
    }
    std::fill(std::copy(digits, digits + std::min(count, kSignificant), form.digits),
              form.digits + kSignificant, '0');
    if (count > kSignificant && digits[kSignificant] >= '5') {
        int i = kSignificant - 1;
        while (i >= 0 && form.digits[i] == '9') form.digits[i--] = '0';
        if (i >= 0) {
            ++form.digits[i];
        } else {
            form.digits[0] = '1';
            ++exponent;
        }
    }
    form.pointPos = exponent + 1;
    return form;
}

// The digits a pattern shows of a value, rounded in its last place:
// value = 0.d1d2... * 10^pointPos, d1 not 0; none for a value shown as zero.
struct ShownDigits {
    bool negative = false;
    char digits[kSignificant + 1] = {};
    long long count = 0;
    long long pointPos = 0;
};

// The value rounded at `fractionDigits` decimals as its 15-digit decimal
// form is: a half of the last place shown goes away from zero.
ShownDigits shownDigits(double value, long long fractionDigits) {
    ShownDigits shown;
    // Most values the program shows are small enough that the 15-digit form
    // keeps at least three digits past the last place shown. Rounding the
    // value itself there then gives the same digits, unless what follows
    // that place lies near a half or near a whole (where the 15-digit form
    // may round across it): a margin of 0.002 covers both that and the
    // error of the scaling, below 0.0002. Only the other values take the
    // 15-digit form.
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (fractionDigits < 9 && std::isfinite(value)) {
        const double scaled = std::fabs(value) * kPowersOfTen[fractionDigits];
        const double whole = std::floor(scaled);
        const double rest = scaled - whole;
        if (scaled < 1e12 && std::fabs(rest - 0.5) > 0.002 && rest < 0.998) {
            const auto units = static_cast<std::uint64_t>(whole) + (rest > 0.5 ? 1 : 0);
            if (units == 0) return shown;
            shown.negative = value < 0;
            shown.count =
                std::to_chars(shown.digits, shown.digits + sizeof shown.digits, units).ptr -
                shown.digits;
            shown.pointPos = shown.count - fractionDigits;
            return shown;
        }
    }

    const DecimalForm form = decimalForm(value);
    if (form.zero) return shown;
    shown.negative = form.negative;
    shown.pointPos = form.pointPos;
    const long long cut = shown.pointPos + fractionDigits;  // the first digit not shown
    shown.count = std::clamp<long long>(cut, 0, kSignificant);
    std::copy(form.digits, form.digits + shown.count, shown.digits);
    if (cut >= 0 && cut < kSignificant && form.digits[cut] >= '5') {
        // A carry past the first digit makes one digit more.
        long long i = shown.count - 1;
        while (i >= 0 && shown.digits[i] == '9') shown.digits[i--] = '0';
        if (i >= 0) {
            ++shown.digits[i];
        } else {
            shown.digits[0] = '1';
            std::fill(shown.digits + 1, shown.digits + shown.count + 1, '0');
            ++shown.count;
            ++shown.pointPos;
        }
    }
    return shown;
}

}  // namespace

namespace {

// The value of a text that is nothing but digits with at most one point, a
// "-" perhaps before them, and short enough never to leave the range of
// doubles ("130", "-0.62", ".5"): most texts of polar files and fields, read
// at once. Nothing for any other text.
std::optional<double> plainNumber(std::string_view text) {
    if (text.empty() || text.size() > 24) return std::nullopt;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    bool anyDigit = false;
    bool point = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto result =
        std::from_chars(text.data() + start, end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if (value == 0.0) return 0.0;  // never a negative zero
    return start == 1 ? -value : value;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    if (const auto plain = plainNumber(text)) return plain;
    std::string clean;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && isSkipped(text[i])) ++i;
    };
    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    auto takeDigits = [&] {
        for (skip(); i < text.size() && isDigit(text[i]); skip()) {
            clean.push_back(text[i++]);
            anyDigit = true;
        }
    };
    takeDigits();
    const std::size_t wholeDigits = clean.size();
    skip();
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        ++i;
        takeDigits();
    }
    if (!anyDigit) return std::nullopt;

    // The exponent counts only when at least one digit follows "E".
    long long exponent = 0;
    skip();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        while (j < text.size() && isSkipped(text[j])) ++j;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        std::string expDigits;
        bool anyExponentDigit = false;
        for (; j < text.size(); ++j) {
            if (isSkipped(text[j])) continue;
            if (!isDigit(text[j])) break;
            anyExponentDigit = true;
            if (expDigits.empty() && text[j] == '0') continue;  // leading zeros count for nothing
            if (expDigits.size() < 12) expDigits.push_back(text[j]);  // saturates far out of range
        }
        if (!expDigits.empty() || anyExponentDigit) {
            std::from_chars(expDigits.data(), expDigits.data() + expDigits.size(), exponent);
            if (expNegative) exponent = -exponent;
            clean += 'e';
            clean += std::to_string(exponent);
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Where does the first significant digit stand relative to the point?
        const std::size_t firstNonZero = clean.find_first_not_of("0.");
        long long magnitude = 0;
        if (firstNonZero != std::string::npos && clean[firstNonZero] != 'e') {
            magnitude = static_cast<long long>(wholeDigits) - static_cast<long long>(firstNonZero);
            if (firstNonZero > wholeDigits) magnitude += 1;  // skip the point itself
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    if (value == 0.0) return 0.0;  // never a negative zero
    return negative ? -value : value;
}

double numberValue(std::string_view text) { return parseNumber(text).value_or(0.0); }

std::string commaToDot(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

std::string shortestNumberText(double value) {
    char text[64];
    const double size = std::fabs(value);
    const auto result =
        size >= 1e-4 && size < 1e15
            ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
            : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string numberText(double value) {
    const DecimalForm form = decimalForm(value);
    if (form.zero) return " 0";
    int count = kSignificant;
    while (count > 1 && form.digits[count - 1] == '0') --count;
    const char* const digits = form.digits;
    const int exponent = form.pointPos - 1;

    // At most a sign, 15 digits, a point, "E", a sign and three digits.
    char text[32];
    char* out = text;
    *out++ = form.negative ? '-' : ' ';
    if (exponent < -4 || exponent >= 15) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10) *out++ = '0';
        out = std::to_chars(out, text + sizeof text, std::abs(exponent)).ptr;
    } else if (form.pointPos <= 0) {
        *out++ = '.';
        out = std::fill_n(out, -form.pointPos, '0');
        out = std::copy(digits, digits + count, out);
    } else if (count <= form.pointPos) {
        out = std::copy(digits, digits + count, out);
        out = std::fill_n(out, form.pointPos - count, '0');
    } else {
        out = std::copy(digits, digits + form.pointPos, out);
        *out++ = '.';
        out = std::copy(digits + form.pointPos, digits + count, out);
    }
    return std::string(text, out);
}

std::string numberText(std::int16_t value) {
    std::string text(1, value < 0 ? '-' : ' ');
    text += std::to_string(std::abs(static_cast<int>(value)));
    return text;
}

double readPatternText(std::string_view patternText, char decimalSeparator) {
    std::string text(patternText);
    std::replace(text.begin(), text.end(), decimalSeparator, '.');
    return numberValue(text);
}

std::string numberTextOfPattern(std::string_view patternText, char decimalSeparator) {
    return numberText(readPatternText(patternText, decimalSeparator));
}

std::string formatNumber(double value, std::string_view pattern, char decimalSeparator) {
    const std::size_t point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        hasPoint ? pattern.substr(point + 1) : std::string_view();
    const auto minWholeDigits =
        static_cast<long long>(std::count(wholePattern.begin(), wholePattern.end(), '0'));
    const auto fractionDigits = static_cast<long long>(fractionPattern.size());
    const auto requiredFractionDigits =
        static_cast<long long>(std::min(fractionPattern.find('#'), fractionPattern.size()));

    const ShownDigits shown = shownDigits(value, fractionDigits);
    const char* const kept = shown.digits;
    const long long keptCount = shown.count;
    const long long pointPos = shown.pointPos;
    // Every kept digit is shown and the first is not 0: the text shows
    // zero only when nothing is kept.
    const bool isZero = keptCount == 0;
    const long long wholeCount = isZero ? 0 : std::max(pointPos, 0LL);
    const auto digitAt = [&](long long i) { return i >= 0 && i < keptCount ? kept[i] : '0'; };
    long long fractionCount = fractionDigits;
    while (fractionCount > requiredFractionDigits && digitAt(pointPos + fractionCount - 1) == '0')
        --fractionCount;

    // Measured first, so that the text is made once, at its size.
    const bool minus = shown.negative && !isZero;
    const long long shownWhole = std::max(wholeCount, minWholeDigits);
    std::string text(
        static_cast<std::size_t>(minus + shownWhole + (hasPoint ? 1 + fractionCount : 0)), '0');
    char* out = text.data();
    if (minus) *out++ = '-';
    out += shownWhole - wholeCount;
    for (long long i = 0; i < wholeCount; ++i) *out++ = digitAt(i);
    if (hasPoint) {
        *out++ = decimalSeparator;
        for (long long j = 0; j < fractionCount; ++j) *out++ = digitAt(pointPos + j);
    }
    return text;
}

std::string decimalText(double value, int decimals, char decimalSeparator) {
    std::string pattern = "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return formatNumber(value, pattern, decimalSeparator);
}

std::string givenNumber(double value, char decimalSeparator) {
    std::string text = formatNumber(value, "0.###", decimalSeparator);
    if (text.back() == decimalSeparator) text.pop_back();
    return text;
}

double roundToDecimals(double value, int decimals) {
    // From 2^52 on every double is a whole number: nothing to round, and
    // scaling it up could overflow to infinity.
    if (!(std::fabs(value) < 4503599627370496.0)) return value;
    const double scale = decimals == 1 ? 10.0 : std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

std::string trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace polar
