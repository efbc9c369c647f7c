// The columns a name takes on a terminal, which the tables of the command
// line pad to: wide characters two, marks that join the one before none.
#include "cli/text_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace polar {
namespace {

TEST(DisplayWidth, CountsColumnsAsATerminalShowsThem) {
    const struct {
        const char* text;
        std::size_t columns;
    } cases[] = {
        {"Cafe", 4},
        {"\xE6\x97\xA5\xE6\x9C\xAC T", 6},  // 日本 T
        {"Cafe\xCC\x81", 4},                // a combining acute
        // Emoji a terminal draws in two columns: parachute, departing plane,
        // rocket, high voltage, star.
        {"Para\xF0\x9F\xAA\x82", 6},
        {"\xF0\x9F\x9B\xAB", 2},
        {"\xF0\x9F\x9A\x80", 2},
        {"\xE2\x9A\xA1", 2},
        {"\xE2\xAD\x90", 2},
        // Hindi: the vowel signs before and after take a column, the nasal
        // mark above none (ह ि ं द ी).
        {"\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80", 4},
        // Korean written in jamo: the vowel joins the consonant (ᄀ ᅡ).
        {"\xE1\x84\x80\xE1\x85\xA1", 2},
        // Signs that are narrow on a terminal: a thermometer, an airplane.
        {"\xF0\x9F\x8C\xA1", 1},
        {"\xE2\x9C\x88", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(displayWidth(c.text), c.columns) << c.text;
}

}  // namespace
}  // namespace polar
