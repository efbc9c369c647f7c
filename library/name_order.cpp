/*
 * Orders names by comparing them with letters folded to lower case, and compares raw bytes only
 * when folding finds them equal, so two different names never tie.
 */
#include "name_order.h"

#include <algorithm>

namespace polar {

bool listedBefore(std::string_view a, std::string_view b) {
    const auto foldedLess = [](char x, char y) {
        return foldedCase(static_cast<unsigned char>(x)) <
               foldedCase(static_cast<unsigned char>(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess))
        return false;
    // This is reached only for names equal once folded, such as "Club" and "club": 'C' (0x43) is
    // below 'c' (0x63), so "Club" comes first.
    const auto byteLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byteLess);
}

}  // namespace polar
