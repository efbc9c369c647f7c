// Polar files of glide computers on the command line: every mode that reads
// a polar takes .plr files and plane profiles by their content, and
// --convert writes each format, never over an existing file.
#include <gtest/gtest.h>

#include "program_run.h"
#include "support/files.h"

namespace polar {
namespace {

using namespace testing;

const std::string kPol =
    "Racer 15m\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";
// The same polar as an LK8000 file, with tabs, a trailing comment, a line of
// flap settings and no final line end, under a name that says nothing.
const std::string kPlr =
    "* LK8000 polar for: Racer 15m\r\n* two comments\r\n"
    "525,\t0, 100, -0.64, 150, -1.26, 200, -2.55, 10.5, 70   // best glide 43\r\n"
    "525, 2, 0, 1, 120, 0";
// And as a plane profile with keys besides the polar's.
const std::string kXcp =
    "Registration=\"D-4711\"\nPolarName=\"Racer 15m\"\n"
    "PolarInformation=\"100.000,-0.640,150.000,-1.260,200.000,-2.550\"\n"
    "PolarReferenceMass=\"525\"\nWingArea=\"10.5\"\nMaxSpeed=\"70\"\nCompetitionID=\"RC\"\n";

TEST(PolarFormatsCommand, ReadingModesTakeEveryFormat) {
    TempDir dir;
    writeBytes(dir / "Racer.pol", kPol);
    writeBytes(dir / "x.txt", kPlr);
    writeBytes(dir / "y.dat", kXcp);
    const auto run = runProgram({"--summary", "--csv", "Racer.pol", "x.txt", "y.dat"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string row = "Racer 15m,50.00,-.000134,.0211,-1.41,43.5,102.6,0.579,78.7\r\n";
    EXPECT_EQ(run.out,
              "name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed\r\n" +
                  row + row + row);

    const auto abc = runProgram({"--export-abc", "x.txt", "y.dat"}, dir.path());
    EXPECT_EQ(abc.exitCode, 0) << abc.err;
    EXPECT_EQ(abc.out, "Racer 15m: 1.34, -2.11, 1.41\nRacer 15m: 1.34, -2.11, 1.41\n");
}

TEST(PolarFormatsCommand, ConvertsBetweenTheFormats) {
    TempDir dir;
    writeBytes(dir / "in.plr", kPlr);
    const auto toXcp = runProgram({"--convert", "in.plr", "Racer.xcp"}, dir.path());
    EXPECT_EQ(toXcp.exitCode, 0) << toXcp.err;
    EXPECT_EQ(toXcp.out, "Racer.xcp\n");
    EXPECT_EQ(readBytes(dir / "Racer.xcp"),
              "Type=\"Racer 15m\"\r\nPolarName=\"Racer 15m\"\r\n"
              "PolarInformation=\"100,-0.64,150,-1.26,200,-2.55\"\r\n"
              "PolarReferenceMass=\"525\"\r\nMaxBallast=\"0\"\r\nMaxSpeed=\"70\"\r\n"
              "WingArea=\"10.5\"\r\n");
    const auto toPlr = runProgram({"--convert", "Racer.xcp", "Racer.PLR"}, dir.path());
    EXPECT_EQ(toPlr.exitCode, 0) << toPlr.err;
    EXPECT_EQ(readBytes(dir / "Racer.PLR"),
              "* Racer 15m\r\n525,0,100,-0.64,150,-1.26,200,-2.55,10.5,70\r\n");
    const auto toPol = runProgram({"--convert", "Racer.PLR", "Racer.pol"}, dir.path());
    EXPECT_EQ(toPol.exitCode, 0) << toPol.err;
    EXPECT_EQ(readBytes(dir / "Racer.pol"), kPol);
}

TEST(PolarFormatsCommand, ConvertRefusesWhatItCannotDo) {
    TempDir dir;
    writeBytes(dir / "in.plr", kPlr);
    writeBytes(dir / "Taken.xcp", "mine");
    writeBytes(dir / "bad.xcp", "PolarName=\"x\"\n");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{"--convert", "in.plr", "Taken.xcp"}, 1, "glimra: in.plr: Taken.xcp exists already\n"},
        {{"--convert", "bad.xcp", "out.pol"}, 1, "glimra: bad.xcp: no PolarInformation\n"},
        {{"--convert", "none.plr", "out.pol"}, 1, "glimra: none.plr: No such file or directory\n"},
        {{"--convert", "in.plr", "out.txt"},
         2,
         "glimra: the output 'out.txt' must end in .pol, .plr or .xcp\n"
         "Try 'glimra --help' for more information.\n"},
        {{"--convert", "in.plr"},
         2,
         "glimra: --convert takes IN and OUT\nTry 'glimra --help' for more information.\n"},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(readBytes(dir / "Taken.xcp"), "mine");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.pol"));
}

TEST(PolarFormatsCommand, LimitsOfTheFileAreKept) {
    // W = 0.001·V² - 0.05·V + 1.2 (m/s) through 90, 126 and 162 km/h. From
    // MacCready 0.5 on the speed to fly lies above the maximum of 40 m/s
    // (144 km/h), where the sink is 0.8 m/s and the average for m is
    // 40·m / (m + 0.8) m/s: 55.4 km/h at 0.5, 80.0 at 1.
    TempDir dir;
    writeBytes(dir / "Limited.xcp",
               "PolarName=\"Limited\"\nPolarInformation=\"90,-0.575,126,-0.675,162,-0.975\"\n"
               "PolarReferenceMass=\"400\"\nPolarDryMass=\"350\"\nMaxBallast=\"100\"\n"
               "MaxSpeed=\"40\"\nWingArea=\"10\"\n");
    const auto run = runProgram({"--speed-to-fly", "Limited.xcp"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = linesOf(run.out, "\n");
    ASSERT_EQ(lines.size(), 13u) << run.out;
    // In still air the glide over the ground is the glide through the air.
    EXPECT_EQ(
        lines[2],
        "   0.0       124.7      0.67     51.9        51.9             -  no climb: no average");
    EXPECT_EQ(lines[3], "   0.5       144.0      0.80     50.0        50.0          55.4  at VNE");
    EXPECT_EQ(lines[4], "   1.0       144.0      0.80     50.0        50.0          80.0  at VNE");

    // Too much water: warned about, and flown all the same.
    const auto heavy = runProgram({"--summary", "--ballast", "150", "Limited.xcp"}, dir.path());
    EXPECT_EQ(heavy.exitCode, 0) << heavy.err;
    EXPECT_EQ(heavy.err,
              "glimra: Limited.xcp: warning: 150 l of water ballast is above the maximum of 100 "
              "l\n"
              "glimra: Limited.xcp: warning: 550 kg is above the maximum mass of 450 kg (dry mass "
              "and maximum ballast)\n");
    EXPECT_NE(heavy.out.find("Limited"), std::string::npos);
}

}  // namespace
}  // namespace polar
