// What messages show of names and texts that came from files.
#include "core/message_text.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

struct EscapeCase {
    const char* what;
    std::string text;
    const char* latin1;
    const char* utf8;
};

TEST(PrintableText, ShowsControlsAndStrayBytesEscaped) {
    const EscapeCase cases[] = {
        {"plain", "Racer 15m.pol", "Racer 15m.pol", "Racer 15m.pol"},
        {"colour escape sequence", "a\x1b[31mred", "a\\x1b[31mred", "a\\x1b[31mred"},
        {"line breaks and a tab", "new\r\nline\t", "new\\x0d\\x0aline\\x09",
         "new\\x0d\\x0aline\\x09"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "a\\x00b\\x7f"},
        {"a backslash", "a\\x41", "a\\\\x41", "a\\\\x41"},
        // Latin-1: é is one byte; as UTF-8 the lone byte is no character.
        {"Latin-1 e acute", "caf\xe9.pol", "caf\xe9.pol", "caf\\xe9.pol"},
        // UTF-8: é is two bytes, neither a control in Latin-1 terms.
        {"UTF-8 e acute", "caf\xc3\xa9", "caf\xc3\xa9", "caf\xc3\xa9"},
        // CSI, the one-character escape sequence, in each form.
        {"C1 CSI as Latin-1",
         "x\x9b"
         "31m",
         "x\\x9b31m", "x\\x9b31m"},
        {"C1 CSI as UTF-8",
         "x\xc2\x9b"
         "31m",
         "x\xc2\\x9b31m", "x\\xc2\\x9b31m"},
        {"euro sign and a 4-byte character", "\xe2\x82\xac \xf0\x9f\x98\x80",
         "\xe2\\x82\xac \xf0\\x9f\\x98\\x80", "\xe2\x82\xac \xf0\x9f\x98\x80"},
        {"overlong slash", "\xc0\xaf", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\xed\xa0\\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80", "\\xf4\\x90\\x80\\x80"},
        {"cut off at the end", "ab\xe2\x82", "ab\xe2\\x82", "ab\\xe2\\x82"},
        {"empty", "", "", ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printableText(c.text, TextBytes::Latin1), c.latin1);
        EXPECT_EQ(printableText(c.text, TextBytes::Utf8), c.utf8);
    }
}

}  // namespace
}  // namespace polar
