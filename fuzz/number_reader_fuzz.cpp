// The number reader and writers: whatever the text, the number read is
// finite, and writing it and reading it back is stable.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = polar::parseNumber(text);
    if (number && !std::isfinite(*number)) std::abort();
    if (polar::numberValue(text) != number.value_or(0.0)) std::abort();

    const double value = number.value_or(0.0);
    const std::string plain = polar::numberText(value);
    if (polar::numberText(polar::numberValue(plain)) != plain) std::abort();
    for (const char* pattern : {"00.00000000", "0.00", "0.0", "##.#"}) {
        const std::string dotted = polar::formatNumber(value, pattern, '.');
        if (dotted.find_first_not_of("-0123456789.") != std::string::npos) std::abort();
        const std::string comma = polar::formatNumber(value, pattern, ',');
        if (polar::commaToDot(comma) != dotted) std::abort();
    }
    return 0;
}
