#include "name_order.h"

#include <algorithm>

namespace polar {

unsigned char foldedCase(unsigned char byte) {
    const bool asciiCapital = byte >= 'A' && byte <= 'Z';
    // À to Þ, apart from the multiplication sign.
    const bool latin1Capital = byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
    return (asciiCapital || latin1Capital) ? static_cast<unsigned char>(byte + 0x20) : byte;
}

bool listedBefore(std::string_view a, std::string_view b) {
    const auto foldedLess = [](char x, char y) {
        return foldedCase(static_cast<unsigned char>(x)) <
               foldedCase(static_cast<unsigned char>(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess))
        return false;
    const auto byteLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byteLess);
}

}  // namespace polar
