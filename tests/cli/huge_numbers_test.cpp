// Numbers are never cut: the summary and the table give the whole number for
// the largest figures a polar file or a wing loading can hold, rounded as
// every figure is.
#include <gtest/gtest.h>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

const std::string kPoints = "\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n";
const std::string kFigures = ",-.00011389,.01430556,-.985,40.4,93.0,0.536,62.8\r\n";

// Wing loadings of 1E+70 / 10.5, 1E+300 / 10.5 and of the largest double
// (2^1024 - 2^971) over 1 m², as every figure is shown: exact to 15
// significant digits (9.52380952380952E+68, 9.52380952380952E+298,
// 1.79769313486232E+308), then zeros up to the point.
const std::string k1e70Loading = "952380952380952" + std::string(54, '0');
const std::string k1e300Loading = "952380952380952" + std::string(284, '0');
const std::string kLargest = "179769313486232" + std::string(294, '0');

TEST(HugeNumbers, TheSummaryGivesTheWholeWingLoading) {
    TempDir dir;
    const struct {
        const char* name;
        const char* weight;
        const char* area;
        std::string loading;
    } polars[] = {
        {"A", "1e70", "10.5", k1e70Loading},
        {"B", "-1E+70", "10.5", "-" + k1e70Loading},
        {"C", "1E300", "10.5", k1e300Loading},
        {"D", "1.7976931348623157e308", "1", kLargest},
        {"E", "-1.7976931348623157E+308", "1", "-" + kLargest},
    };
    std::vector<std::string> arguments{"--summary", "--csv"};
    std::string expected =
        "name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed\r\n";
    for (const auto& polar : polars) {
        const std::string file = std::string(polar.name) + ".pol";
        writeBytes(dir / file, polar.name + kPoints + polar.weight + "\r\n" + polar.area + "\r\n");
        arguments.push_back(file);
        expected += polar.name + ("," + polar.loading + ".00") + kFigures;
    }
    const auto csv = runProgram(arguments, dir.path());
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, expected);

    arguments.erase(arguments.begin() + 1);
    const auto text = runProgram(arguments, dir.path(), "de_DE.UTF-8");
    EXPECT_EQ(text.exitCode, 0) << text.err;
    for (const auto& polar : polars) {
        SCOPED_TRACE(polar.name);
        EXPECT_NE(text.out.find("  " + polar.loading + ",00  -,00011389  ,01430556  -,985  "),
                  std::string::npos)
            << text.out;
    }
}

TEST(HugeNumbers, TheTableGivesTheWholeSinkRate) {
    TempDir dir;
    writeBytes(dir / "Sample.pol", "Sample" + kPoints + "350\r\n10.5\r\n");
    // Moved from 33.33 kg/m² to X, the polar's sink is c·sqrt(X / 33.33) at
    // every table speed (the other terms vanish beside it): 0.985 · 1.7321E+34,
    // · 1.7321E+149 and · 2.3224E+153, by "0.00" on 15 significant digits.
    const struct {
        const char* loading;
        const char* locale;
        std::string sink;
    } cases[] = {
        {"1e70", "C.UTF-8", "170615535535591" + std::string(20, '0') + ".00"},
        {"1E+300", "C.UTF-8", "170615535535591" + std::string(135, '0') + ".00"},
        {"1.7976931348623157e308", "C.UTF-8", "228758033032550" + std::string(139, '0') + ".00"},
        {"1,7976931348623157e308", "de_DE.UTF-8",
         "228758033032550" + std::string(139, '0') + ",00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loading);
        const auto run = runProgram({"--table", "--wing-loading", c.loading, "Sample.pol"},
                                    dir.path(), c.locale);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // One cell per speed from 60 to 250 km/h on the sink row, each
        // column one wider than the cell, so that a blank parts them.
        EXPECT_NE(run.out.find("\r\n " + c.sink + " " + c.sink + " "), std::string::npos)
            << run.out;
        std::size_t cells = 0;
        for (std::size_t at = run.out.find(" " + c.sink); at != std::string::npos;
             at = run.out.find(" " + c.sink, at + 1))
            ++cells;
        EXPECT_EQ(cells, 20u);
    }
}

}  // namespace
}  // namespace polar
