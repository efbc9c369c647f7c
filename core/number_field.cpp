/*
 * Reads a field that must hold one number and nothing else. isNumberFieldText scans the strict
 * grammar with a shared index. parseNumberField uses that scan as a gate, reads the part after the
 * sign with from_chars, rejects non-finite and subnormal values, and then applies the sign.
 */
#include "number_field.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace polar {

bool isNumberFieldText(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    // ".", "+" and "e5" stop here, since no digit stood on either side of the point.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // "1e" and "1e+" are refused: an exponent mark needs at least one digit.
        if (digits() == 0) return false;
    }
    return i == text.size();
}

std::optional<double> parseNumberField(std::string_view text) {
    if (!isNumberFieldText(text)) return std::nullopt;
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t unsignedStart = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;

    // from_chars takes no "+": the part after the sign is read, the sign applied after.
    const std::string_view digitsText = text.substr(unsignedStart);
    double value = 0;
    const auto result = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(),
                                        value, std::chars_format::general);
    // Overflow such as "1e400" makes from_chars report result_out_of_range, which gives nothing.
    if (result.ec != std::errc() || result.ptr != digitsText.data() + digitsText.size())
        return std::nullopt;
    // "1e-310" reads as a subnormal and is refused, while "0e5" is zero and passes.
    if (!std::isfinite(value) || (value != 0 && !std::isnormal(value))) return std::nullopt;
    // "-0" and "-0.0" give +0.
    if (value == 0) return 0.0;  // never a negative zero
    return negative ? -value : value;
}

}  // namespace polar
