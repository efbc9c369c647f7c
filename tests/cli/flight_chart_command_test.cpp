// --flight-chart run as a process without a display: the marks where the
// axes put them (worked by hand for the glide computers' test polar), the
// texts of the vector pictures, and what it refuses.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "program_run.h"
#include "support/files.h"

namespace polar {
namespace {

using namespace testing;

class FlightChartCommand : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* example : {"Racer 15m.pol", "Twin Trainer.pol"})
            std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / example,
                                       dir_ / example);
        // a = 0.0022032 s/m, b = -0.08784, c = 1.47 m/s: minimum sink
        // 0.594471 m/s at 71.7647 km/h, best glide 38.49 at 92.9896 km/h
        // (sink 0.671055), MacCready 2 m/s at 142.8697 km/h (sink 1.453978).
        writeBytes(dir_ / "Test.pol",
                   polarFileBytes("Test", "80 120 160 0.606 0.99 1.918", "318", "10.5"));
        // The test polar with a maximum speed of 40 m/s = 144 km/h.
        writeBytes(dir_ / "Limited.xcp",
                   "PolarName=\"Limited\"\nPolarInformation=\"80,-0.606,120,-0.99,160,-1.918\"\n"
                   "PolarReferenceMass=\"318\"\nMaxSpeed=\"40\"\nWingArea=\"10.5\"\n");
        writeBytes(dir_ / "Flat.pol",
                   polarFileBytes("Flat", "80 120 160 0.6 1.0 1.4", "300", "10"));
    }

    ProgramRun run(const std::vector<std::string>& arguments) const {
        return runProgram(arguments, dir_.path());
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    // What a command prints for a file of the folder.
    std::string tool(const std::string& command, const std::string& name) const {
        const std::string line = command + " '" + (dir_ / name).string() + "' - 2>&1";
        std::string text;
        if (FILE* pipe = ::popen(line.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                text.append(buffer, count);
            ::pclose(pipe);
        }
        return text;
    }

    TempDir dir_;
};

// Whether the square of 2·half + 1 pixels around (x, y) is black, as the
// marks are (the curves, labels and leader lines are coloured).
bool blackAround(const QImage& image, int x, int y, int half) {
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const QRgb pixel = image.pixel(x + dx, y + dy);
            if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 60) return false;
        }
    }
    return true;
}

TEST_F(FlightChartCommand, MarksSitWhereTheAxesPutThem) {
    // The plot spans x 56 to 825 and y 12 to 266 pixels. The test polar
    // gives speeds from 60 km/h (a round 10 below its minimum-sink speed) to
    // 200 km/h (its speed to fly at MacCready 5 m/s, √((c + 5) / a) =
    // 54.19 m/s = 195.1 km/h, above its highest point's 160 km/h, rounded up
    // to 10), 5.492857 pixels a km/h, and sinks from 0 to 3.5 m/s (3.39 at
    // 200 km/h, rounded up to 0.5), 72.5714 pixels a m/s. With --mc 2 the
    // tangent from (0, -2) stands at -0.549 m/s at 60 km/h, so the sink axis
    // starts at -1 m/s: 56.4444 pixels a m/s.
    struct Case {
        std::vector<std::string> options;
        const char* what;
        double x, y;  // at scale 1
        const char* file = "Test.pol";
    };
    const Case cases[] = {
        // 56 + 11.7647 · 5.492857, 12 + 0.594471 · 72.5714
        {{}, "minimum sink", 120.62, 55.14},
        // 56 + 32.9896 · 5.492857, 12 + 0.671055 · 72.5714
        {{}, "best glide", 237.21, 60.70},
        // 12 + 1.594471 · 56.4444
        {{"--mc", "2"}, "minimum sink with the tangent", 120.62, 102.00},
        // 56 + 82.8697 · 5.492857, 12 + 2.453978 · 56.4444
        {{"--mc", "2"}, "speed to fly", 511.19, 150.51},
        // Where the file knows the maximum speed the axis ends there,
        // rounded up: 150 km/h, 8.544444 pixels a km/h; W(150 km/h) = 1.635
        // m/s, so sinks to 2 m/s, 127 pixels a m/s. 56 + 32.9896 · 8.544444,
        // 12 + 0.671055 · 127.
        {{}, "best glide up to VNE", 337.88, 97.22, "Limited.xcp"},
        // In knots: from 30 kt (71.7647 km/h = 38.75 kt, less 5, rounded
        // down to 5) to 110 kt (195.1 km/h = 105.34 kt, rounded up to 5),
        // 9.6125 pixels a knot; W(110 kt = 56.589 m/s) = 3.5545 m/s =
        // 6.909 kt, so sinks to 7 kt, 36.2857 pixels a knot; the minimum
        // sink 0.594471 m/s = 1.155547 kt. 56 + 8.7498 · 9.6125,
        // 12 + 1.155547 · 36.2857.
        {{"--units", "knots"}, "minimum sink in knots", 140.11, 53.93},
    };
    for (const Case& c : cases) {
        for (const int scale : {1, 3}) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            std::vector<std::string> arguments{"--flight-chart", "chart.png", "--scale",
                                               std::to_string(scale)};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            arguments.push_back(c.file);
            std::filesystem::remove(dir_ / "chart.png");
            const auto result = run(arguments);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            const QImage image(QString::fromStdString((dir_ / "chart.png").string()));
            ASSERT_EQ(image.width(), 839 * scale);
            ASSERT_EQ(image.height(), 302 * scale);
            const int x = static_cast<int>(std::lround(c.x * scale));
            const int y = static_cast<int>(std::lround(c.y * scale));
            // A black mark of 7 pixels across (21 at scale 3) stands there
            // and ends within 6; at scale 3 it is black 6 pixels from its
            // centre each way, so one side fails when it is off by 2 pixels
            // of scale 1.
            EXPECT_TRUE(blackAround(image, x, y, scale)) << x << "," << y;
            if (scale == 3) {
                for (const auto& [dx, dy] : {std::pair{6, 0}, {-6, 0}, {0, 6}, {0, -6}})
                    EXPECT_TRUE(blackAround(image, x + dx, y + dy, 0)) << dx << "," << dy;
            }
            EXPECT_FALSE(blackAround(image, x + 6 * scale, y, 0));
            EXPECT_FALSE(blackAround(image, x, y + 6 * scale, 0));
        }
    }
}

TEST_F(FlightChartCommand, VectorPicturesHoldTheTexts) {
    const auto result = run({"--flight-chart", "chart.pdf", "--mc", "2", "--ballast", "100",
                             "Racer 15m.pol", "Test.pol"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string text = tool("pdftotext -raw", "chart.pdf");
    // Units on both axes (the sink's turned upright); the legend of the dry
    // and the ballasted curves (418 kg / 10.5 m² = 39.8 kg/m²); the figures
    // of the marks.
    for (const char* expected :
         {"Airspeed (km/h)", "Sink\n(m/s)", "Test, 318 kg, 30.3 kg/m²",
          "Test, 418 kg (100 l water), 39.8 kg/m²", "Racer 15m, 525 kg, 50.0 kg/m²",
          "min 0.59 m/s, 72 km/h", "L/D 38.5, 93 km/h", "MC 2 m/s: 143 km/h"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    ASSERT_EQ(run({"--flight-chart", "chart.svg", "--units", "knots", "Test.pol"}).exitCode, 0);
    const std::string svg = readBytes(dir_ / "chart.svg");
    for (const char* expected : {"Airspeed (kt)", "Sink (kt)", "min 1.16 kt, 39 kt"})
        EXPECT_NE(svg.find(expected), std::string::npos) << expected;
    // Units apart: minimum sink 0.59447 m/s = 117.02 fpm at 71.76 km/h =
    // 44.6 mph; MacCready 300 fpm = 1.524 m/s: √((1.47 + 1.524) / a) =
    // 36.866 m/s = 82.5 mph.
    ASSERT_EQ(run({"--flight-chart", "mixed.svg", "--speed-units", "mph", "--climb-units", "fpm",
                   "--mc", "300", "Test.pol"})
                  .exitCode,
              0);
    const std::string mixed = readBytes(dir_ / "mixed.svg");
    for (const char* expected :
         {"Airspeed (mph)", "Sink (fpm)", "min 117 fpm, 45 mph", "MC 300 fpm: 82 mph"})
        EXPECT_NE(mixed.find(expected), std::string::npos) << expected;
}

// In a locale of the decimal comma the axis numbers have it too, as the
// marks' labels beside them do; the sink axis in m/s is numbered every 0.5,
// to 3.5 for the test polar.
TEST_F(FlightChartCommand, AxisNumbersHaveTheLocaleDecimalPoint) {
    ASSERT_EQ(
        runProgram({"--flight-chart", "comma.svg", "Test.pol"}, dir_.path(), kCommaLocale).exitCode,
        0);
    const std::string svg = readBytes(dir_ / "comma.svg");
    for (const char* expected : {">0,5<", ">1,5<", ">3,5<", "min 0,59 m/s, 72 km/h"})
        EXPECT_NE(svg.find(expected), std::string::npos) << expected;
    for (const char* dotted : {">0.5<", ">1.5<", ">3.5<"})
        EXPECT_EQ(svg.find(dotted), std::string::npos) << dotted;
}

// A polar whose sinks run far out, or moved far by a mass or bugs, makes a
// chart as small as any: the axes stop at 250 km/h and 10 m/s with no more
// than 20 grid steps, the curve is cut at the plot's edge and the chart says
// so. Each of these once took seconds and most of the memory, the sink axis
// running in steps of 0.5 m/s to the sink at 250 km/h.
TEST_F(FlightChartCommand, FarOutPolarsMakeABoundedChart) {
    // Steep: 0.5 m/s at 61 km/h, 5.5 m/s 1 km/h either side, so
    // W = 0.5 + 5 (V - 61)² with V in km/h: 7605 m/s at 100 km/h.
    writeBytes(dir_ / "Steep4.pol", "Steep4\n60\n61\n62\n5.5\n0.5\n5.5\n300\n10\n");
    struct Input {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Input inputs[] = {
        {"a steep polar", {"Steep4.pol"}},
        // Speeds 5.6e8 times the polar's: the minimum sink far to the right.
        {"a mass of 1e20 kg", {"--mass", "1e20", "Test.pol"}},
        // Sinks 100,000 times the polar's.
        {"bugs of 99.999 %", {"--bugs", "99.999", "Test.pol"}},
    };
    const char* note = "A curve leaves the chart: what lies beyond is cut off";
    for (const Input& input : inputs) {
        for (const char* format : {"svg", "png", "pdf"}) {
            SCOPED_TRACE(std::string(input.what) + " as " + format);
            const std::string name = std::string("far.") + format;
            std::vector<std::string> arguments{"--flight-chart", name};
            arguments.insert(arguments.end(), input.arguments.begin(), input.arguments.end());
            const auto result = run(arguments);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            const std::string bytes = readBytes(dir_ / name);
            // The ordinary chart takes some 40 kB as SVG, 20 kB as PNG and
            // 30 kB as PDF.
            EXPECT_LT(bytes.size(), 150'000u);
            if (std::string(format) == "svg") {
                // Some 200 elements: the grid, the numbers, the curve, the legend.
                EXPECT_LT(std::count(bytes.begin(), bytes.end(), '<'), 600);
                EXPECT_NE(bytes.find(note), std::string::npos);
                // The axes end at 10 m/s and 250 km/h at most.
                EXPECT_EQ(bytes.find(">10.5<"), std::string::npos);
                EXPECT_EQ(bytes.find(">260<"), std::string::npos);
            } else if (std::string(format) == "pdf") {
                EXPECT_NE(tool("pdftotext -raw", name).find(note), std::string::npos);
            }
        }
    }
}

TEST_F(FlightChartCommand, WhatItRefuses) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;  // the first line of standard error
        bool written;
    };
    const std::vector<Case> cases = {
        {{"--flight-chart", "chart.txt", "Test.pol"},
         2,
         "glimra: the flight chart's file 'chart.txt' must end in .png, .svg or .pdf",
         false},
        {{"--flight-chart", "chart.png", "--mc", "-1", "Test.pol"},
         2,
         "glimra: the MacCready setting '-1' must be a number from 0 to 10 m/s",
         false},
        {{"--flight-chart", "chart.png", "--netto", "Test.pol"},
         2,
         "glimra: --netto belongs to --speed-ring",
         false},
        {{"--flight-chart", "chart.png", "--csv", "Test.pol"},
         2,
         "glimra: --csv belongs to --summary, --speed-to-fly, --final-glide, --fit, --gliders, "
         "--export-abc, --speed-ring or --log-polar",
         false},
        {{"--flight-chart", "chart.png", "Test.pol", "Test.pol", "Test.pol", "Test.pol", "Test.pol",
          "Test.pol"},
         2,
         "glimra: --flight-chart takes one to five polar files",
         false},
        // The others are drawn.
        {{"--flight-chart", "chart.png", "Flat.pol", "Test.pol"},
         1,
         "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve does not "
         "bend upwards",
         true},
        {{"--flight-chart", "chart.png", "Flat.pol"},
         1,
         "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve does not "
         "bend upwards",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        std::filesystem::remove(dir_ / "chart.png");
        const auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
        EXPECT_EQ(exists("chart.png"), c.written);
    }
}

}  // namespace
}  // namespace polar
