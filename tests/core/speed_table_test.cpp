#include "core/speed_table.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/text_file.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    TextReader reader(bytes);
    while (!reader.atEnd()) lines.push_back(reader.readLine());
    return lines;
}

class TableBySeparator : public ::testing::TestWithParam<char> {};

TEST_P(TableBySeparator, FittedTableOfTheWorkedExample) {
    const char separator = GetParam();
    const auto made = fittedSpeedTable(*fitPolar(90, 130, 180, 0.62, 1.05, 2.10), 1, separator);
    const auto* rows = std::get_if<std::vector<SpeedRow>>(&made);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 25u);
    const std::string table = tableFileBytes(*rows);
    const auto lines = linesOf(table);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 148u);
    EXPECT_EQ(lines[1].size(), 149u);
    EXPECT_EQ(lines[2].size(), 149u);
    auto localised = [separator](std::string text) {
        for (char& c : text) {
            if (c == '.') c = separator;
        }
        return text;
    };
    EXPECT_EQ(lines[0].substr(0, 34), " 60    70    80    90    100   110");
    EXPECT_EQ(lines[0].substr(142), "   300");
    EXPECT_EQ(lines[1].substr(0, 35), localised(" 0.54  0.54  0.57  0.62  0.69  0.79"));
    EXPECT_EQ(lines[1].substr(143), localised("  6.94"));
    EXPECT_EQ(lines[2].substr(0, 35), localised(" 31.1  35.9  39.0  40.3  40.1  38.7"));
    EXPECT_EQ(lines[2].substr(143), localised("  12.0"));
    // Two line ends and none after the last row.
    EXPECT_EQ(table.substr(table.size() - 4), localised("12.0"));
    EXPECT_EQ(table, testing::fixture(separator == '.' ? "worked_example/tabtext.dot.dat"
                                                       : "worked_example/tabtext.comma.dat"));

    // The list uses "." whatever the locale.
    EXPECT_EQ(speedSinkListBytes(*rows, separator), testing::fixture("worked_example/pol.lst"));
}

INSTANTIATE_TEST_SUITE_P(Separators, TableBySeparator, ::testing::Values('.', ','));

TEST(SpeedTable, NegativeSinksAreNotClipped) {
    // Rises at 60 km/h: W = 0.0001·V² - 0.02·V + 0.1 is -0.74 there.
    const auto made = fittedSpeedTable({0.0001, -0.02, 0.1}, 1, '.');
    const auto* rows = std::get_if<std::vector<SpeedRow>>(&made);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].sinkText, "-0.74");
    EXPECT_LT((*rows)[0].glideRatio, 0);
    EXPECT_EQ((*rows)[0].ratioText, "-22.5");
}

TEST(SpeedTable, ASinkWithinRoundingNoiseOfZeroIsZero) {
    // W = (V - 100) / 1000 + offset: the offset alone is the sink at 100 km/h.
    struct Case {
        double offset;
        std::optional<double> ratioAt100;  // nothing: the table stops at 100 km/h
    };
    const Case cases[] = {
        {1.6e-16, std::nullopt}, {-1.6e-16, std::nullopt}, {5e-10, std::nullopt},
        {1e-8, 2777777777.8},    {0.001, 27777.8},
    };
    for (const Case& c : cases) {
        const auto made = fittedSpeedTable({0, 0.001, -0.1 + c.offset}, 1, '.');
        if (!c.ratioAt100) {
            const auto* stop = std::get_if<TableStop>(&made);
            ASSERT_TRUE(stop) << c.offset;
            EXPECT_EQ(stop->kind, TableStop::Kind::SinkZero) << c.offset;
            EXPECT_EQ(stop->speed, 100) << c.offset;
        } else {
            const auto* rows = std::get_if<std::vector<SpeedRow>>(&made);
            ASSERT_TRUE(rows) << c.offset;
            EXPECT_NEAR((*rows)[4].glideRatio, *c.ratioAt100, 1e-6 * *c.ratioAt100) << c.offset;
        }
    }
}

TEST(SpeedTable, AZeroSinkStopsTheTable) {
    auto stopOf = [](const SpeedTableOrStop& made) { return std::get_if<TableStop>(&made); };
    // W = (V - 100) / 1000 is zero at 100 km/h.
    const auto fitted = fittedSpeedTable({0, 0.001, -0.1}, 1, '.');
    ASSERT_TRUE(stopOf(fitted));
    EXPECT_EQ(stopOf(fitted)->kind, TableStop::Kind::SinkZero);
    EXPECT_EQ(stopOf(fitted)->speed, 100);
    // In the entry table a sink that shows as 0.00 is zero: -0.0041 at 60 km/h.
    const auto entry = entrySpeedTable({0, 0.0001, -0.0101}, 1, '.');
    ASSERT_TRUE(stopOf(entry));
    EXPECT_EQ(stopOf(entry)->speed, 60);
    EXPECT_FALSE(stopOf(fittedSpeedTable({0, 0.0001, -0.0101}, 1, '.')));
    // An overflowing sink is told apart from a zero one.
    const auto huge = fittedSpeedTable({1e308, 0, 0}, 1, '.');
    ASSERT_TRUE(stopOf(huge));
    EXPECT_EQ(stopOf(huge)->kind, TableStop::Kind::SinkNotFinite);
    EXPECT_EQ(stopOf(huge)->speed, 60);
}

TEST(SpeedTable, ALongSinkTextPushesTheNextCellOntoANewLine) {
    std::vector<SpeedRow> rows(3, SpeedRow{" 60", "0.50", 33.3, "33.3"});
    rows[0].sinkText = "-10.25";  // six characters still fit
    EXPECT_EQ(linesOf(tableFileBytes(rows)).size(), 3u);
    rows[0].sinkText = "-100.25";
    const auto lines = linesOf(tableFileBytes(rows));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], " -100.25");
    EXPECT_EQ(lines[2].substr(0, 11), std::string(7, ' ') + "0.50");
}

TEST(SpeedTable, ATableForPeoplePartsEveryCellByABlank) {
    // Sinks of 98.20, 109.30 and 121.00 m/s (a 100 kg polar moved to a wing
    // loading far beyond any glider's): the window's file lets the
    // six-character cells meet, the table for people widens every column to
    // seven characters.
    std::vector<SpeedRow> rows{
        {" 60", "98.20", 0.2, "0.2"}, {" 70", "109.30", 0.2, "0.2"}, {" 80", "121.00", 0.2, "0.2"}};
    EXPECT_EQ(linesOf(tableFileBytes(rows))[1].substr(0, 18), " 98.20 109.30121.0");
    const auto lines = linesOf(spacedTableBytes(rows));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 17), " 60     70     80");
    EXPECT_EQ(lines[1].substr(0, 21), " 98.20  109.30 121.00");
    EXPECT_EQ(lines[2].substr(0, 18), " 0.2    0.2    0.2");

    // Cells of at most five characters keep the window's layout, byte for byte.
    const std::vector<SpeedRow> ordinary{{" 60", "0.54", 30.9, "30.9"},
                                         {" 300", "-10.2", 8.2, "8.2"}};
    EXPECT_EQ(spacedTableBytes(ordinary), tableFileBytes(ordinary));
}

TEST(SpeedSinkList, ReadsTheFirstPairs) {
    const auto pairs = readSpeedSinkList(" 60, .54\r\n 70, .6\r\n 80, 1\r\n", 2);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 2u);
    EXPECT_DOUBLE_EQ((*pairs)[0].speed, 60);
    EXPECT_DOUBLE_EQ((*pairs)[0].sink, 0.54);
    EXPECT_DOUBLE_EQ((*pairs)[1].sink, 0.6);
}

TEST(SpeedSinkList, RejectsShortOrMalformedLists) {
    const char* const lists[] = {
        "",
        " 60, .54\r\n",
        " 60, .54\r\n 70\r\n",
        " 60, .54\r\n 70, x\r\n",
        " 60, .54\r\n x, .6\r\n",
        " 60, .54\n 70, .6\n",  // a lone LF does not end a line
    };
    for (const char* list : lists) EXPECT_FALSE(readSpeedSinkList(list, 2)) << list;
}

}  // namespace
}  // namespace polar
