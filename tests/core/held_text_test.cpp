/*
 * Checks that isWideUtf8 and utf8OfHeldText agree on how a byte string is held. It is held as
 * UTF-8 only when it is well-formed UTF-8 with some character beyond U+00FF, and otherwise as
 * Latin-1, one character per byte. Each case gives the bytes, the expected choice and the UTF-8 of
 * the held text.
 */
#include "core/held_text.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

TEST(HeldText, WellFormedUtf8BeyondLatin1IsUtf8AndAllElseLatin1) {
    struct Case {
        const char* what;
        std::string bytes;
        bool wide;
        std::string utf8;  // what the held text is in UTF-8
    };
    const Case cases[] = {
        {"ASCII", "Racer 15m", false, "Racer 15m"},
        {"Latin-1", "Caf\xE9", false, "Caf\xC3\xA9"},
        {"a Latin-1 ²", "50 kg/m\xB2", false, "50 kg/m\xC2\xB2"},
        {"U+0100, the first beyond Latin-1", "\xC4\x80", true, "\xC4\x80"},
        {"Hebrew", "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F", true, "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F"},
        {"Latin-1 letters and Japanese", "Caf\xC3\xA9 \xE6\x97\xA5", true,
         "Caf\xC3\xA9 \xE6\x97\xA5"},
        {"beyond U+FFFF", "\xF0\x9F\x9B\xA9", true, "\xF0\x9F\x9B\xA9"},
        // UTF-8 that fits Latin-1 is held as Latin-1 by the readers: these
        // bytes are Latin-1 "Ã©".
        {"two Latin-1 letters", "\xC3\xA9", false, "\xC3\x83\xC2\xA9"},
        {"an overlong slash", "\xC0\xAF\xE6\x97\xA5", false,
         "\xC3\x80\xC2\xAF\xC3\xA6\xC2\x97\xC2\xA5"},
        {"an overlong three-byte form", "\xE0\x80\xAF", false, "\xC3\xA0\xC2\x80\xC2\xAF"},
        {"a surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"a cut sequence", "\xE6\x97", false, "\xC3\xA6\xC2\x97"},
        {"a stray continuation", "\xE6\x97\xA5\xA5", false, "\xC3\xA6\xC2\x97\xC2\xA5\xC2\xA5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isWideUtf8(c.bytes), c.wide);
        // One bad sequence makes the whole text Latin-1, so even the valid Japanese after the
        // overlong slash is re-encoded byte by byte: 0xE6 becomes C3 A6.
        EXPECT_EQ(utf8OfHeldText(c.bytes), c.utf8);
    }
}

}  // namespace
}  // namespace polar
