// --fit --chart run as a process: the picture of one points file's fit.
#include <gtest/gtest.h>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

// The five points of the hand-worked fit of the --fit tests: minimum sink
// 0.708 m/s at 96 km/h, best glide 42.76 at 122 km/h.
const std::string kNoisy = "speed,sink\n80,0.732\n100,0.722\n120,0.792\n140,0.922\n160,1.232\n";

TEST(FitChartCommand, DrawsThePointsTheCurveAndItsFigures) {
    TempDir dir;
    writeBytes(dir / "noisy.csv", kNoisy);
    const auto run = runProgram({"--fit", "--chart", "noisy.svg", "noisy.csv"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("noisy\n  Points            5\n", 0), 0u) << run.out;
    const std::string svg = readBytes(dir / "noisy.svg");
    for (const char* text :
         {"Speed (km/h)", "Sink (m/s)", "noisy", "best glide 42.76", "at 122 km/h", "0.7080"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(FitChartCommand, TakesOnePointsFileAndNoPictureOfARefusedFit) {
    TempDir dir;
    writeBytes(dir / "noisy.csv", kNoisy);
    writeBytes(dir / "two.csv", "80,0.7\n100,0.8\n");
    const auto two =
        runProgram({"--fit", "--chart", "out.svg", "noisy.csv", "noisy.csv"}, dir.path());
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(two.err.rfind("glimra: --fit --chart takes exactly one points file\n", 0), 0u);
    const auto refused = runProgram({"--fit", "--chart", "out.svg", "two.csv"}, dir.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.svg"));
}

}  // namespace
}  // namespace polar
