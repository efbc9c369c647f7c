// --speed-to-fly, and --mass, --ballast and --bugs on --summary and --table,
// run as a process without a display.
#include <gtest/gtest.h>

#include <map>

#include "program_run.h"
#include "text_columns.h"

namespace polar {
namespace {

using namespace testing;

// The glide computers' usual test polar: 80/0.606, 120/0.99, 160/1.918 at
// 318 kg, on 10.5 m² (30.29 kg/m²). By hand (SI): a = 0.0022032,
// b = -0.08784, c = 1.47; V = sqrt((c + m - u) / a), L/D = V / W(V),
// average V·m / (m + W - u); 160 km/h, the highest point, is passed at
// m = 2.882 m/s.
const std::string kTestPolar =
    "Test\r\n80\r\n120\r\n160\r\n0.606\r\n0.99\r\n1.918\r\n318\r\n10.5\r\n";
// a = 0: a straight line has no minimum sink.
const std::string kFlat = "Flat\r\n80\r\n120\r\n160\r\n0.6\r\n1.0\r\n1.4\r\n300\r\n10\r\n";
// a = 0.0000625, b = 0.0175: the vertex lies at -140 km/h.
const std::string kBackward = "Backward\r\n80\r\n120\r\n160\r\n2.0\r\n3.2\r\n4.6\r\n300\r\n10\r\n";
// Through 80/0.6, 100/0.01, 110/0.3 (km/h): a = 0.00195, b = -0.3805, c =
// 18.56; the minimum, 18.56 - 0.3805² / 0.0078 = -0.0017 m/s, is a climb.
const std::string kDip = "Dip\r\n80\r\n100\r\n110\r\n0.6\r\n0.01\r\n0.3\r\n300\r\n10\r\n";

const char* const kHeader =
    "name,mass,mc,speed,sink,glide_ratio,average_speed,extrapolated,bugs,air_mass,"
    "ground_glide_ratio,true_speed\r\n";

// The examples and their weights as the files give them.
const std::map<std::string, std::string> kExampleWeights = {
    {"E-Glider 2m", "1.8"},    {"Open Class 26m", "750.0"}, {"Racer 15m", "525.0"},
    {"Twin Trainer", "580.0"}, {"Vintage Wood", "260.0"},
};

class FlightModes : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(dir / "Test.pol", kTestPolar);
        writeBytes(dir / "Flat.pol", kFlat);
        writeBytes(dir / "Backward.pol", kBackward);
        writeBytes(dir / "Dip.pol", kDip);
        writeBytes(dir / "Limited.xcp",
                   "PolarName=\"Limited\"\nPolarInformation=\"80,-0.606,120,-0.99,160,-1.918\"\n"
                   "PolarReferenceMass=\"318\"\nMaxSpeed=\"40\"\nWingArea=\"10.5\"\n");
        for (const auto& entry : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
            if (entry.path().extension() == ".pol")
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
        }
        before = folderContents(dir.path());
    }
    void TearDown() override {
        EXPECT_EQ(folderContents(dir.path()), before) << "a file was written";
    }

    TempDir dir;
    std::map<std::string, std::string> before;
};

TEST_F(FlightModes, TheTestPolarByHandAsCsv) {
    struct Case {
        std::vector<std::string> options;
        std::string rows;
    };
    const Case cases[] = {
        {{},
         "Test,318.0,0.0,93.0,0.67,38.5,,0,0.0,0.00,38.5,93.0\r\n"
         "Test,318.0,0.5,107.6,0.81,36.8,41.0,0,0.0,0.00,36.8,107.6\r\n"
         "Test,318.0,1.0,120.5,1.00,33.5,60.3,0,0.0,0.00,33.5,120.5\r\n"
         "Test,318.0,1.5,132.2,1.21,30.2,73.0,0,0.0,0.00,30.2,132.2\r\n"
         "Test,318.0,2.0,142.9,1.45,27.3,82.7,0,0.0,0.00,27.3,142.9\r\n"
         "Test,318.0,2.5,152.8,1.71,24.8,90.7,0,0.0,0.00,24.8,152.8\r\n"
         "Test,318.0,3.0,162.2,1.98,22.7,97.6,1,0.0,0.00,22.7,162.2\r\n"
         "Test,318.0,3.5,171.0,2.27,20.9,103.8,1,0.0,0.00,20.9,171.0\r\n"
         "Test,318.0,4.0,179.4,2.56,19.4,109.3,1,0.0,0.00,19.4,179.4\r\n"
         "Test,318.0,4.5,187.4,2.87,18.2,114.5,1,0.0,0.00,18.2,187.4\r\n"
         "Test,318.0,5.0,195.1,3.18,17.0,119.2,1,0.0,0.00,17.0,195.1\r\n"},
        // 1 kt = 1852/3600 m/s: MacCready 2 kt = 1.0289 m/s gives
        // 33.678 m/s = 65.46 kt, W = 1.0106 m/s = 1.96 kt.
        {{"--units", "knots"},
         "Test,318.0,0.0,50.2,1.30,38.5,,0,0.0,0.00,38.5,50.2\r\n"
         "Test,318.0,1.0,58.3,1.59,36.7,22.5,0,0.0,0.00,36.7,58.3\r\n"
         "Test,318.0,2.0,65.5,1.96,33.3,33.0,0,0.0,0.00,33.3,65.5\r\n"
         "Test,318.0,3.0,71.9,2.40,30.0,39.9,0,0.0,0.00,30.0,71.9\r\n"
         "Test,318.0,4.0,77.8,2.88,27.0,45.2,0,0.0,0.00,27.0,77.8\r\n"
         "Test,318.0,5.0,83.3,3.40,24.5,49.6,0,0.0,0.00,24.5,83.3\r\n"
         "Test,318.0,6.0,88.4,3.95,22.4,53.3,1,0.0,0.00,22.4,88.4\r\n"
         "Test,318.0,7.0,93.3,4.52,20.6,56.7,1,0.0,0.00,20.6,93.3\r\n"
         "Test,318.0,8.0,97.9,5.12,19.1,59.7,1,0.0,0.00,19.1,97.9\r\n"
         "Test,318.0,9.0,102.3,5.73,17.8,62.5,1,0.0,0.00,17.8,102.3\r\n"
         "Test,318.0,10.0,106.5,6.36,16.7,65.1,1,0.0,0.00,16.7,106.5\r\n"},
        // k = sqrt(368/318) = 1.07575: a/k/0.75, b/0.75, c·k/0.75; the
        // points move to 86.06 to 172.12 km/h; air sinking 0.5 m/s, so the
        // glide over the ground is V / (W + 0.5).
        {{"--mass", "368", "--bugs", "25", "--airmass", "-0,5"},
         "Test,368.0,0.0,111.3,1.10,28.2,,0,25.0,-0.50,19.4,111.3\r\n"
         "Test,368.0,0.5,121.5,1.27,26.7,26.8,0,25.0,-0.50,19.1,121.5\r\n"
         "Test,368.0,1.0,130.9,1.46,24.9,44.2,0,25.0,-0.50,18.6,130.9\r\n"
         "Test,368.0,1.5,139.6,1.67,23.2,57.0,0,25.0,-0.50,17.8,139.6\r\n"
         "Test,368.0,2.0,147.9,1.91,21.6,67.1,0,25.0,-0.50,17.1,147.9\r\n"
         "Test,368.0,2.5,155.7,2.15,20.1,75.6,0,25.0,-0.50,16.3,155.7\r\n"
         "Test,368.0,3.0,163.1,2.41,18.8,82.8,0,25.0,-0.50,15.6,163.1\r\n"
         "Test,368.0,3.5,170.3,2.68,17.7,89.2,0,25.0,-0.50,14.9,170.3\r\n"
         "Test,368.0,4.0,177.1,2.96,16.6,95.0,1,25.0,-0.50,14.2,177.1\r\n"
         "Test,368.0,4.5,183.7,3.24,15.7,100.3,1,25.0,-0.50,13.6,183.7\r\n"
         "Test,368.0,5.0,190.0,3.53,14.9,105.2,1,25.0,-0.50,13.1,190.0\r\n"},
        // Air rising 1 m/s: at MacCready 0.5 (75.54 km/h) and 1 (92.99 km/h)
        // the glider sinks less than the air rises, so it needs no thermal:
        // its average is its speed and it has no glide over the ground. At
        // MacCready 2, sqrt(2.47 / a) = 120.54 km/h, it sinks 0.99887 m/s,
        // just less than 1 m/s: the same.
        {{"--airmass", "1", "--mc", "0.5:1", "--mc", "2"},
         "Test,318.0,0.5,75.5,0.60,35.2,75.5,1,0.0,1.00,-,75.5\r\n"
         "Test,318.0,1.0,93.0,0.67,38.5,93.0,0,0.0,1.00,-,93.0\r\n"
         "Test,318.0,2.0,120.5,1.00,33.5,120.5,0,0.0,1.00,-,120.5\r\n"},
        // 3000 m: 1/sqrt(σ) = 1.160799. MacCready 0 flies the sea-level
        // 92.99 km/h indicated, 107.94 true, sinking 0.671·1.160799 = 0.78;
        // MacCready 2 (a true climb): 159.08 km/h true, 137.05 indicated,
        // 1.531 m/s, average 90.11 km/h.
        {{"--altitude", "3000", "--mc", "0:2"},
         "Test,318.0,0.0,93.0,0.78,38.5,,0,0.0,0.00,38.5,107.9\r\n"
         "Test,318.0,2.0,137.0,1.53,28.9,90.1,0,0.0,0.00,28.9,159.1\r\n"},
        // Bugs 10 % (sinks / 0.9) in knots: MacCready 2 kt = 1.028889 m/s,
        // V = sqrt((1.47/0.9 + 1.028889) / (0.0022032/0.9)) = 64.10 kt,
        // W = 2.09 kt, L/D 30.6, average 31.3 kt.
        {{"--units", "kts", "--bugs", "10%", "--mc", "2"},
         "Test,318.0,2.0,64.1,2.09,30.6,31.3,0,10.0,0.00,30.6,64.1\r\n"},
        // A setting typed with two decimals keeps them: 1.75 m/s gives
        // sqrt(3.22 / a) = 38.2297 m/s = 137.6 km/h, W = 1.3319 m/s, L/D
        // 28.7, average 38.2297·1.75 / (1.75 + 1.3319) = 21.71 m/s = 78.1 km/h.
        {{"--mc", "1,75"}, "Test,318.0,1.75,137.6,1.33,28.7,78.1,0,0.0,0.00,28.7,137.6\r\n"},
        // 300 kg dry with 18 litres of water: the file's 318 kg.
        {{"--mass", "300", "--ballast", "18", "--units", "kt", "--mc", "2"},
         "Test,318.0,2.0,65.5,1.96,33.3,33.0,0,0.0,0.00,33.3,65.5\r\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-to-fly", "--csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        // CSV keeps "." in every locale.
        const auto run = runProgram(arguments, dir.path(), kCommaLocale);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, kHeader + c.rows);
    }
}

TEST_F(FlightModes, AlignedTextSaysWhatTheNumbersCannot) {
    const auto run = runProgram({"--speed-to-fly", "--airmass", "2", "Test.pol", "Test.pol"},
                                dir.path(), kCommaLocale);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = linesOf(run.out, "\n");
    ASSERT_EQ(lines.size(), 2 * 13u + 1) << run.out;
    EXPECT_EQ(lines[0], "Test, 318,0 kg, 30,29 kg/m², air mass 2 m/s");
    EXPECT_EQ(lines[1], "MC m/s  Speed km/h  Sink m/s  L/D air  L/D ground  Average km/h  Note");
    // Air rising 2 m/s: up to MacCready 1.4 the tangent lies below minimum
    // sink (71.76 km/h, 0.594 m/s, L/D 33.5), which is flown instead, and
    // the glider climbs: its average is its speed.
    EXPECT_EQ(lines[2],
              "   0,0        71,8      0,59     33,5           -          71,8  at minimum sink; "
              "climbs in the cruise: no thermal needed; beyond the points");
    EXPECT_EQ(lines[3],
              "   0,5        71,8      0,59     33,5           -          71,8  at minimum sink; "
              "climbs in the cruise: no thermal needed; beyond the points");
    // MacCready 2: V = sqrt(1.47 / a) = 25.83 m/s, W = 0.671 m/s < 2 m/s:
    // 93.0 km/h on average (not 25.83·2 / (2 + 0.671 - 2) = 277.1 km/h).
    EXPECT_EQ(lines[6],
              "   2,0        93,0      0,67     38,5           -          93,0  climbs in the "
              "cruise: no thermal needed");
    // Blocks follow each other with a blank line between.
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], lines[0]);
}

TEST_F(FlightModes, EveryExampleWithEachOptionInBothUnits) {
    // Racer 15m (100/0.64, 150/1.26, 200/2.55 at 525 kg) by hand, in SI:
    // a = 0.00173664, b = -0.07596, c = 1.41 (s/m, 1, m/s). At mass M, k =
    // sqrt(M / 525): a / k, b, c·k; bugs 20 %: every sink / 0.8. Speed to fly
    // V = sqrt((c + m - u) / a), sink W(V), L/D air V / W, L/D ground
    // V / (W - u), average V·m / (m + W - u); MacCready m, air mass u. The
    // cells "speed,sink,glide_ratio,average_speed,ground_glide_ratio" at
    // MacCready 0 and 2 m/s (metric) or 4 kt (knots).
    struct Option {
        std::vector<std::string> words;
        std::map<std::string, std::string> mass;  // by example; empty: its weight
        std::string racerMetric[2];
        std::string racerKnots[2];
    };
    const Option options[] = {
        {{},
         {},
         {"102.6,0.66,43.5,,43.5", "159.5,1.45,30.5,92.4,30.5"},
         {"55.4,1.27,43.5,,43.5", "86.9,2.88,30.1,50.5,30.1"}},
        {{"--mass", "1000"},
         {{"E-Glider 2m", "1000.0"},
          {"Open Class 26m", "1000.0"},
          {"Racer 15m", "1000.0"},
          {"Twin Trainer", "1000.0"},
          {"Vintage Wood", "1000.0"}},
         {"141.6,0.90,43.5,,43.5", "201.6,1.64,34.2,110.8,34.2"},
         {"76.4,1.76,43.5,,43.5", "109.6,3.24,33.9,60.6,33.9"}},
        {{"--ballast", "0,5"},
         {{"E-Glider 2m", "2.3"},
          {"Open Class 26m", "750.5"},
          {"Racer 15m", "525.5"},
          {"Twin Trainer", "580.5"},
          {"Vintage Wood", "260.5"}},
         {"102.6,0.66,43.5,,43.5", "159.6,1.45,30.5,92.4,30.5"},
         {"55.4,1.27,43.5,,43.5", "86.9,2.88,30.1,50.5,30.1"}},
        {{"--bugs", "20"},
         {},
         {"102.6,0.82,34.8,,34.8", "149.9,1.57,26.5,83.9,26.5"},
         {"55.4,1.59,34.8,,34.8", "81.5,3.11,26.2,45.9,26.2"}},
        {{"--airmass", "-1"},
         {},
         {"134.1,0.99,37.6,,18.7", "181.4,1.99,25.3,72.7,16.8"},
         {"64.7,1.57,41.3,,25.2", "93.1,3.41,27.3,44.3,21.1"}},
    };
    for (const char* units : {"metric", "knots"}) {
        const bool knots = std::string(units) == "knots";
        for (const Option& option : options) {
            std::vector<std::string> arguments{"--speed-to-fly", "--csv", "--units", units};
            arguments.insert(arguments.end(), option.words.begin(), option.words.end());
            for (const auto& [name, weight] : kExampleWeights) arguments.push_back(name + ".pol");
            const auto run = runProgram(arguments, dir.path());
            std::string words;
            for (const std::string& word : arguments) words += word + " ";
            SCOPED_TRACE(words);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const auto lines = linesOf(run.out, "\r\n");
            ASSERT_EQ(lines.size(), 1 + 11 * kExampleWeights.size());
            EXPECT_EQ(lines[0] + "\r\n", kHeader);
            const auto rows = csvRows(lines);
            std::size_t line = 0;
            for (const auto& [name, weight] : kExampleWeights) {
                const auto mass = option.mass.empty() ? weight : option.mass.at(name);
                for (int row = 0; row <= 10; ++row, ++line) {
                    const auto& cells = rows[line];
                    EXPECT_EQ(cells.at("name"), name);
                    EXPECT_EQ(cells.at("mass"), mass);
                    const std::string mc = knots
                                               ? std::to_string(row) + ".0"
                                               : std::to_string(row / 2) + (row % 2 ? ".5" : ".0");
                    EXPECT_EQ(cells.at("mc"), mc);
                    EXPECT_EQ(cells.at("average_speed").empty(), row == 0) << lines[line + 1];
                    EXPECT_TRUE(cells.at("extrapolated") == "0" || cells.at("extrapolated") == "1")
                        << lines[line + 1];
                    // Without --altitude the true speed is the indicated one.
                    EXPECT_EQ(cells.at("true_speed"), cells.at("speed")) << lines[line + 1];
                    if (name == "Racer 15m" && (row == 0 || row == 4)) {
                        const std::string figures = cells.at("speed") + "," + cells.at("sink") +
                                                    "," + cells.at("glide_ratio") + "," +
                                                    cells.at("average_speed") + "," +
                                                    cells.at("ground_glide_ratio");
                        const auto& expected = knots ? option.racerKnots : option.racerMetric;
                        EXPECT_EQ(figures, expected[row == 0 ? 0 : 1]) << "MacCready " << mc;
                    }
                }
            }
        }
    }
}

TEST_F(FlightModes, AHalfReadsTheSameInEveryOutput) {
    // 526.3125 kg / 10.5 m² = 50.125 kg/m² and 295.3125 / 10.5 = 28.125,
    // both exact in binary: a half at the second decimal goes away from
    // zero wherever the wing loading is shown, as the window rounds it.
    const struct {
        const char* mass;
        const char* file;
        const char* loading;
    } cases[] = {{"526.3125", "Racer 15m.pol", "50.13"}, {"295.3125", "Racer 15m.pol", "28.13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mass);
        const auto summary = runProgram({"--summary", "--mass", c.mass, c.file}, dir.path());
        const auto summaryCsv =
            runProgram({"--summary", "--csv", "--mass", c.mass, c.file}, dir.path());
        const auto table = runProgram({"--speed-to-fly", "--mass", c.mass, c.file}, dir.path());
        const auto comma =
            runProgram({"--speed-to-fly", "--mass", c.mass, c.file}, dir.path(), kCommaLocale);
        for (const auto* run : {&summary, &summaryCsv, &table, &comma})
            EXPECT_EQ(run->exitCode, 0) << run->err;
        EXPECT_NE(summary.out.find("  " + std::string(c.loading) + "  "), std::string::npos)
            << summary.out;
        EXPECT_NE(summaryCsv.out.find("," + std::string(c.loading) + ","), std::string::npos)
            << summaryCsv.out;
        EXPECT_NE(table.out.find(", " + std::string(c.loading) + " kg/m\u00b2"), std::string::npos)
            << table.out;
        std::string withComma = c.loading;
        withComma[2] = ',';
        EXPECT_NE(comma.out.find(", " + withComma + " kg/m\u00b2"), std::string::npos) << comma.out;
    }
}

TEST_F(FlightModes, OptionsMoveTheNumbersAsTheyMust) {
    const auto csv = [this](std::vector<std::string> options) {
        std::vector<std::string> arguments{"--speed-to-fly", "--csv"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("Racer 15m.pol");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return csvRows(linesOf(run.out, "\r\n"));
    };
    // The cell of `column` in the row of MacCready `mc`.
    const auto at = [](const std::vector<std::map<std::string, std::string>>& rows,
                       const std::string& mc, const std::string& column) {
        for (const auto& row : rows)
            if (row.at("mc") == mc) return row.at(column);
        ADD_FAILURE() << "no row of MacCready " << mc;
        return std::string();
    };
    const auto plain = csv({});
    ASSERT_EQ(plain.size(), 11u);
    // Four times the mass doubles every speed and sink of the polar: the
    // best glide (MacCready 0) flies twice as fast, with the same ratio.
    const auto heavy = csv({"--mass", "2100"});
    ASSERT_EQ(heavy.size(), 11u);
    // Each figure is rounded, to 0.1 km/h and 0.01 m/s.
    EXPECT_NEAR(std::stod(at(heavy, "0.0", "speed")), 2 * std::stod(at(plain, "0.0", "speed")),
                0.15);
    EXPECT_NEAR(std::stod(at(heavy, "0.0", "sink")), 2 * std::stod(at(plain, "0.0", "sink")),
                0.015);
    EXPECT_EQ(at(heavy, "0.0", "glide_ratio"), at(plain, "0.0", "glide_ratio"));
    // 100 litres of water are 100 kg.
    EXPECT_EQ(csv({"--ballast", "100"}), csv({"--mass", "625"}));
    // Bugs scale every sink alike: the best glide keeps its speed.
    const auto bugged = csv({"--bugs", "20"});
    EXPECT_EQ(at(bugged, "0.0", "speed"), at(plain, "0.0", "speed"));
    EXPECT_NE(at(bugged, "0.0", "sink"), at(plain, "0.0", "sink"));
    // Air sinking 1 m/s between thermals: the speed of MacCready m is that
    // of m + 1 in still air.
    const auto sinkingAir = csv({"--airmass", "-1"});
    EXPECT_EQ(at(sinkingAir, "0.0", "speed"), at(plain, "1.0", "speed"));
    EXPECT_EQ(at(sinkingAir, "2.0", "speed"), at(plain, "3.0", "speed"));
    // The same in knots.
    const auto knots = csv({"--units", "knots"});
    const auto knotsSinking = csv({"--units", "knots", "--airmass", "-1"});
    EXPECT_EQ(at(knotsSinking, "1.0", "speed"), at(knots, "2.0", "speed"));
}

TEST_F(FlightModes, APolarWithoutMinimumSinkIsNamedAndTheNextFileStillPrinted) {
    for (const bool csv : {false, true}) {
        std::vector<std::string> arguments{"--speed-to-fly", "Flat.pol", "Backward.pol", "Dip.pol",
                                           "Test.pol"};
        if (csv) arguments.insert(arguments.begin() + 1, "--csv");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve "
                  "does not bend upwards\n"
                  "glimra: Backward.pol: no speed to fly: the polar's minimum sink lies at no "
                  "forward speed\n"
                  "glimra: Dip.pol: no speed to fly: the polar's minimum sink is not above 0\n");
        const auto lines = linesOf(run.out, csv ? "\r\n" : "\n");
        ASSERT_EQ(lines.size(), csv ? 12u : 13u) << run.out;
        EXPECT_EQ(lines[csv ? 1 : 2].substr(0, 10), csv ? "Test,318.0" : "   0.0    ");
    }
}

TEST_F(FlightModes, FilesThatGiveNoTable) {
    writeBytes(dir / "Weightless.pol",
               "Weightless\r\n80\r\n120\r\n160\r\n0.6\r\n0.9\r\n1.5\r\n0\r\n10\r\n");
    writeBytes(dir / "Short.pol", "Short\r\n80\r\n");
    before = folderContents(dir.path());
    const auto run = runProgram({"--speed-to-fly", "--ballast", "50", "Weightless.pol", "Short.pol",
                                 "Missing.pol", "Test.pol"},
                                dir.path());
    EXPECT_EQ(run.exitCode, 1);
    const auto problems = linesOf(run.err, "\n");
    ASSERT_EQ(problems.size(), 3u) << run.err;
    EXPECT_EQ(problems[0].rfind("glimra: Weightless.pol: its weight", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("glimra: Short.pol: ", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("glimra: Missing.pol: ", 0), 0u) << problems[2];
    EXPECT_EQ(run.out.rfind("Test, 368.0 kg, 35.05 kg/m²\n", 0), 0u) << run.out;
}

TEST_F(FlightModes, AMassTooLargeToFlyIsNamedNotPrinted) {
    // At 1e308 kg, k = sqrt(1e308 / 318) = 5.6e152, and the speed to fly at
    // MacCready 0, sqrt(c·k / (a / k)) = sqrt(667·k²) m/s, squares past the
    // largest double: no row may claim a speed of 1.8e308 km/h.
    for (const bool csv : {false, true}) {
        std::vector<std::string> arguments{"--speed-to-fly", "--mass", "1e308", "Test.pol"};
        if (csv) arguments.insert(arguments.begin() + 1, "--csv");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  "glimra: Test.pol: no speed to fly: its speeds or sinks are too large to "
                  "compute\n");
        EXPECT_EQ(run.out, csv ? kHeader : "");
    }
}

TEST_F(FlightModes, SummaryOfTheMovedPolar) {
    // 368 kg: A = -0.00017/1.07575, C = -1.47·1.07575; best glide and
    // minimum sink speeds and the minimum sink grow by k = 1.07575, the
    // glide ratio stays; 368 / 10.5 = 35.05 kg/m². Bugs 25 %: a, b, c and
    // the minimum sink by 4/3, the glide ratio by 3/4, the speeds stay.
    struct Case {
        std::vector<std::string> options;
        std::string row;
    };
    const Case cases[] = {
        {{}, "Test,30.29,-.00017,.0244,-1.47,38.5,93.0,0.594,71.8"},
        {{"--mass", "368"}, "Test,35.05,-.00015803,.0244,-1.58134884,38.5,100.0,0.640,77.2"},
        {{"--ballast", "50"}, "Test,35.05,-.00015803,.0244,-1.58134884,38.5,100.0,0.640,77.2"},
        // A dry mass and water on top of it.
        {{"--mass", "300", "--ballast", "68"},
         "Test,35.05,-.00015803,.0244,-1.58134884,38.5,100.0,0.640,77.2"},
        {{"--bugs", "25"}, "Test,30.29,-.00022667,.03253333,-1.96,28.9,93.0,0.793,71.8"},
    };
    // The text says what the polars were flown with, unless at their own weights.
    const std::pair<std::vector<std::string>, std::string> said[] = {
        {{}, "Name  kg/m²"},
        {{"--mass", "318"}, "Name  kg/m²"},
        {{"--ballast", "0,5", "--bugs", "10%"}, "Flown: 0,5 l water, bugs 10 %\nName  kg/m²"},
        {{"--mass", "300", "--ballast", "68"}, "Flown: 300 kg dry + 68 l water\nName  kg/m²"},
    };
    for (const auto& [options, start] : said) {
        std::vector<std::string> arguments{"--summary"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path(), kCommaLocale);
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << run.out;
    }
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--summary", "--csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(
            run.out,
            "name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed\r\n" +
                c.row + "\r\n");
    }
}

TEST_F(FlightModes, TableOfTheFlownPolarTakesThePlainTablesRoad) {
    const auto table = [this](std::vector<std::string> options) {
        options.insert(options.begin(), "--table");
        options.push_back("Test.pol");
        const auto run = runProgram(options, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    // At the file's own mass, however it is given, the plain table byte for byte.
    const std::string plain = table({});
    for (const std::vector<std::string>& own : {std::vector<std::string>{"--mass", "318"},
                                                {"--ballast", "0"},
                                                {"--mass", "300", "--ballast", "18"},
                                                {"--bugs", "0%"}}) {
        EXPECT_EQ(table(own), plain) << own[0];
    }
    // 368 kg: k = sqrt(368 / 318); W = 0.00017/k·V² - 0.0244·V + 1.47·k over
    // the same 25 speeds from 60 to 300 km/h: 0.69, 0.64 at 80, 0.72 and
    // L/D 38.5 at 100, 0.93 at 120, 8.48 at 300 km/h.
    const std::string heavy = table({"--mass", "368"});
    EXPECT_EQ(table({"--ballast", "50"}), heavy);
    EXPECT_EQ(table({"--mass", "300", "--ballast", "68"}), heavy);
    // The table file has no line end after its last row.
    const auto heavyRows = linesOf(heavy + "\r\n", "\r\n");
    ASSERT_EQ(heavyRows.size(), 3u) << heavy;
    EXPECT_EQ(heavyRows[0].substr(0, 7), " 60    ");
    EXPECT_EQ(heavyRows[0].substr(heavyRows[0].size() - 4), " 300");
    EXPECT_EQ(wordUnder(heavyRows[0], heavyRows[1], "60"), "0.69");
    EXPECT_EQ(wordUnder(heavyRows[0], heavyRows[1], "80"), "0.64");
    EXPECT_EQ(wordUnder(heavyRows[0], heavyRows[1], "100"), "0.72");
    EXPECT_EQ(wordUnder(heavyRows[0], heavyRows[2], "100"), "38.5");
    EXPECT_EQ(wordUnder(heavyRows[0], heavyRows[1], "120"), "0.93");
    EXPECT_EQ(heavyRows[1].substr(heavyRows[1].size() - 4), "8.48");
    // The window's road for a wing loading is another: 20 speeds to 250 km/h.
    EXPECT_NE(table({"--wing-loading", "35.0476190476190"}), heavy);
    // 25 % bugs: 0.606, 0.99 and 1.918 m/s become 0.81, 1.32 and 2.56 in
    // the sink row's cells under 80, 120 and 160 km/h.
    const auto rows = linesOf(table({"--bugs", "25"}), "\r\n");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(wordUnder(rows[0], rows[1], "80"), "0.81");
    EXPECT_EQ(wordUnder(rows[0], rows[1], "120"), "1.32");
    EXPECT_EQ(wordUnder(rows[0], rows[1], "160"), "2.56");
}

TEST_F(FlightModes, FinalGlideByHand) {
    // Test polar, 50 km from 1200 m. A 20 km/h headwind w: V = w +
    // sqrt(w² + (b·w + c) / a) = 98.59 km/h, ground speed 78.59 km/h,
    // G = 30.46, 50000 / G + 200 = 1841.7 m, arriving at -641.7 m, 50000 /
    // 1000 = 50.0 required, 38.17 minutes. No wind: 92.99 km/h, G = 38.49,
    // 1299.0 m. At 3000 m (1/sqrt(σ) = 1.160799) without wind the true
    // speed is 107.94 km/h (92.99 indicated), sinking 0.78 m/s: the same
    // 38.49 and 1299.0 m, but in 27.79 minutes. In knots 92.99 km/h are
    // 50.21 kt and 0.671 m/s 1.30 kt. Air rising 2 m/s against a 90 km/h
    // wind: minimum sink (71.76 km/h) is flown and blown back at
    // 18.24 km/h.
    const char* const header =
        "name,mass,mc,wind,speed,sink,ground_speed,glide_ratio,height_needed,arrival_height,"
        "required_glide_ratio,minutes,true_speed,extrapolated,at_vne\r\n";
    struct Case {
        std::vector<std::string> options;
        std::string row;
    };
    const Case cases[] = {
        {{"--wind", "20", "--safety", "200"},
         "Test,318.0,0.0,20.0,98.59,0.72,78.59,30.46,1841.7,-641.7,50.0,38.2,98.59,0,0"},
        {{}, "Test,318.0,0.0,0.0,92.99,0.67,92.99,38.49,1299.0,-99.0,41.7,32.3,92.99,0,0"},
        {{"--safety", "200", "--mc", "0"},
         "Test,318.0,0.0,0.0,92.99,0.67,92.99,38.49,1499.0,-299.0,50.0,32.3,92.99,0,0"},
        // The true speed apart from the indicated one.
        {{"--altitude", "3000"},
         "Test,318.0,0.0,0.0,92.99,0.78,107.94,38.49,1299.0,-99.0,41.7,27.8,107.94,0,0"},
        {{"--units", "kt"},
         "Test,318.0,0.0,0.0,50.21,1.30,50.21,38.49,1299.0,-99.0,41.7,32.3,50.21,0,0"},
        // Minimum sink, 71.76 km/h, lies below the lowest point's 80 km/h.
        {{"--wind", "90", "--airmass", "2"},
         "Test,318.0,0.0,90.0,71.76,0.59,-18.24,,,,41.7,,71.76,1,0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--final-glide", "50", "--height", "1200", "--csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path(), kCommaLocale);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, header + c.row + "\r\n");
    }

    const auto text = runProgram({"--final-glide", "50", "--height", "1200", "--wind", "20",
                                  "--safety", "200", "Test.pol", "Flat.pol", "Test.pol"},
                                 dir.path(), kCommaLocale);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err,
              "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve does "
              "not bend upwards\n");
    const std::string block =
        "Test, 318,0 kg, 30,29 kg/m²\n"
        "  Distance              50,0 km\n"
        "  Height                1200,0 m, safety 200,0 m\n"
        "  Wind                  20,0 km/h headwind\n"
        "  MacCready             0,0 m/s\n"
        "  Speed                 98,59 km/h\n"
        "  Sink                  0,72 m/s\n"
        "  Ground speed          78,59 km/h\n"
        "  Glide ratio           30,46 over the ground\n"
        "  Height needed         1841,7 m\n"
        "  Arrival height        -641,7 m\n"
        "  Glide ratio required  50,0\n"
        "  Time to go            38,2 min\n";
    EXPECT_EQ(text.out, block + "\n" + block);

    // The glides that give no glide ratio say why in words.
    const auto back = runProgram(
        {"--final-glide", "50", "--height", "1200", "--wind", "90", "--airmass", "2", "Test.pol"},
        dir.path());
    EXPECT_NE(back.out.find("  Glide ratio           no reachable glide: the headwind is as fast "
                            "as the glider\n  Height needed         -\n"),
              std::string::npos)
        << back.out;
    const auto lifted = runProgram({"--final-glide", "50", "--height", "1200", "--airmass", "1",
                                    "--safety", "300", "Test.pol"},
                                   dir.path());
    EXPECT_NE(lifted.out.find("no descent: the air rises at least as fast as the glider sinks\n"
                              "  Height needed         300.0 m\n"
                              "  Arrival height        900.0 m\n"),
              std::string::npos)
        << lifted.out;
}

// Where the speed to fly lies above the file's maximum speed the final glide
// flies that, and says so, as --speed-to-fly does; a speed beyond the
// points is marked as there.
TEST_F(FlightModes, FinalGlideWithinTheMaximumSpeedAndThePoints) {
    // Limited.xcp: the test polar with a maximum speed of 40 m/s (144 km/h).
    // By hand, a = 0.0022032, b = -0.08784, c = 1.47 (SI):
    // - MacCready 5: √((c + 5) / a) = 54.19 m/s = 195.1 km/h lies above 40 m/s,
    //   flown instead: W = 3.52512 - 3.5136 + 1.47 = 1.48152 m/s, G = 27.00,
    //   50 km need 1851.9 m, 1250 s = 20.8 minutes.
    // - The same at 3000 m (σ = 0.742140): VNE is indicated, so 144 km/h
    //   shows and 144 / √σ = 167.16 km/h is flown; the sink and height the
    //   same as true speed and sink grow alike: 50 km in 1076.8 s = 17.9
    //   minutes.
    // - A headwind of 150 km/h = 41.667 m/s, MacCready 0, no maximum: V = w
    //   + √(w² + (b·w + c) / a) = 68.908 m/s = 248.07 km/h, above the highest
    //   point's 160 km/h; W = 5.8787 m/s, 98.07 km/h over the ground, G =
    //   4.634, 30 km need 6473.9 m, 18.4 minutes.
    struct Case {
        std::vector<std::string> arguments;
        std::string speedLine;
        std::string row;
    };
    const Case cases[] = {
        {{"--final-glide", "50", "--height", "1000", "--mc", "5", "Limited.xcp"},
         "  Speed                 144.00 km/h (at VNE)",
         "Limited,318.0,5.0,0.0,144.00,1.48,144.00,27.00,1851.9,-851.9,50.0,20.8,144.00,0,1"},
        {{"--final-glide", "50", "--height", "1000", "--mc", "5", "--altitude", "3000",
          "Limited.xcp"},
         "  Speed                 144.00 km/h, true 167.16 km/h (at VNE)",
         "Limited,318.0,5.0,0.0,144.00,1.72,167.16,27.00,1851.9,-851.9,50.0,17.9,167.16,0,1"},
        {{"--final-glide", "30", "--height", "1000", "--wind", "150", "Test.pol"},
         "  Speed                 248.07 km/h (beyond the points)",
         "Test,318.0,0.0,150.0,248.07,5.88,98.07,4.63,6473.9,-5473.9,30.0,18.4,248.07,1,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto text = runProgram(c.arguments, dir.path());
        EXPECT_EQ(text.exitCode, 0) << text.err;
        EXPECT_NE(text.out.find(c.speedLine + "\n"), std::string::npos) << text.out;
        std::vector<std::string> csv = c.arguments;
        csv.insert(csv.begin(), "--csv");
        const auto rows = runProgram(csv, dir.path());
        EXPECT_EQ(rows.exitCode, 0) << rows.err;
        const auto lines = linesOf(rows.out, "\r\n");
        ASSERT_GE(lines.size(), 2u) << rows.out;
        EXPECT_EQ(lines[1], c.row);
    }
}

// --wind takes what a final glide can fly against: up to 200 km/h either
// way, or as much in the speed unit chosen (108 kt, 124 mph).
TEST_F(FlightModes, TheWindIsBounded) {
    struct Case {
        std::vector<std::string> options;
        std::string message;  // empty: taken
    };
    const Case cases[] = {
        {{"--wind", "300"}, "the wind '300' must be a number from -200 to 200 km/h"},
        {{"--wind", "1e9"}, "the wind '1e9' must be a number from -200 to 200 km/h"},
        {{"--wind", "-200.5"}, "the wind '-200.5' must be a number from -200 to 200 km/h"},
        {{"--wind", "strong"}, "the wind 'strong' must be a number from -200 to 200 km/h"},
        {{"--units", "kt", "--wind", "109"}, "the wind '109' must be a number from -108 to 108 kt"},
        {{"--speed-units", "mph", "--wind", "-125"},
         "the wind '-125' must be a number from -124 to 124 mph"},
        {{"--wind", "200"}, ""},
        {{"--wind", "-200"}, ""},
        {{"--units", "kt", "--wind", "108"}, ""},
        {{"--speed-units", "mph", "--wind", "-124"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        std::vector<std::string> arguments{"--final-glide", "50", "--height", "1000"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path());
        if (c.message.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "glimra: " + c.message);
        }
    }
}

TEST_F(FlightModes, AFinalGlideBeyondAllSenseIsWrittenWithExponents) {
    const auto run =
        runProgram({"--final-glide", "1e300", "--height", "1e308", "--safety", "1e300", "Test.pol"},
                   dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // 1e308 m less the height needed (about 2.4e301 m) is 1e308 m to six digits.
    for (const std::string line : {"  Distance              1e+300 km\n",
                                   "  Height                1e+308 m, safety 1e+300 m\n",
                                   "  Arrival height        1e+308 m\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    for (const std::string& line : linesOf(run.out, "\n")) EXPECT_LE(line.size(), 60u) << line;
}

TEST_F(FlightModes, SpeedAndClimbUnitsChosenApart) {
    // By hand from a, b, c above (SI), 1 kt = 1852/3600 m/s, 1 mph =
    // 1609.344/3600 m/s, 1 fpm = 0.3048/60 m/s:
    // - MacCready 1 m/s: V = √(2.47 / a) = 33.483 m/s = 65.09 kt, W =
    //   0.99887 m/s, average 9.0447 m/s = 32.56 kt;
    // - MacCready 2 kt = 1.028889 m/s: V = 33.678 m/s = 121.24 km/h, W =
    //   1.01061 m/s = 1.964 kt, average 61.16 km/h;
    // - MacCready 200 fpm = 1.016 m/s: V = 33.591 m/s = 75.14 mph, W =
    //   1.005362 m/s = 197.906 fpm, average 37.77 mph;
    // - air sinking 100 fpm (0.508 m/s) at MacCready 0: V = √(1.978 / a) =
    //   29.963 m/s = 67.03 mph, W = 0.81604 m/s = 160.639 fpm, L/D 36.7,
    //   over the ground V / (W + 0.508) = 22.6.
    struct Case {
        std::vector<std::string> options;
        std::string row;
    };
    const Case cases[] = {
        {{"--speed-units", "kt", "--climb-units", "m/s", "--mc", "1"},
         "Test,318.0,1.0,65.1,1.00,33.5,32.6,0,0.0,0.00,33.5,65.1"},
        {{"--speed-units", "KPH", "--climb-units", "knots", "--mc", "2"},
         "Test,318.0,2.0,121.2,1.96,33.3,61.2,0,0.0,0.00,33.3,121.2"},
        {{"--speed-units", "MPH", "--climb-units", "ft/min", "--mc", "200"},
         "Test,318.0,200,75.1,198,33.4,37.8,0,0.0,0.00,33.4,75.1"},
        {{"--speed-units", "mph", "--climb-units", "fpm", "--airmass", "-100", "--mc", "0"},
         "Test,318.0,0,67.0,161,36.7,,0,0.0,-100.00,22.6,67.0"},
        // Agreeing with the pair of --units is no clash.
        {{"--units", "knots", "--speed-units", "kts", "--climb-units", "kt", "--mc", "2"},
         "Test,318.0,2.0,65.5,1.96,33.3,33.0,0,0.0,0.00,33.3,65.5"},
        {{"--units", "metric", "--speed-units", "km/h", "--mc", "1"},
         "Test,318.0,1.0,120.5,1.00,33.5,60.3,0,0.0,0.00,33.5,120.5"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-to-fly", "--csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        SCOPED_TRACE(::testing::PrintToString(c.options));
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, kHeader + c.row + "\r\n");
    }

    // Without --mc the rows step by the climb unit: 0 to 1000 fpm by 100,
    // written whole; the headers and the air name each unit.
    const auto text = runProgram({"--speed-to-fly", "--speed-units", "mph", "--climb-units", "fpm",
                                  "--airmass", "50", "Test.pol"},
                                 dir.path());
    EXPECT_EQ(text.exitCode, 0) << text.err;
    const auto lines = linesOf(text.out, "\n");
    ASSERT_EQ(lines.size(), 13u) << text.out;
    EXPECT_EQ(lines[0], "Test, 318.0 kg, 30.29 kg/m², air mass 50 fpm");
    EXPECT_EQ(lines[1], "MC fpm  Speed mph  Sink fpm  L/D air  L/D ground  Average mph  Note");
    EXPECT_EQ(lines[2].substr(0, 6), "     0");
    EXPECT_EQ(lines[3].substr(0, 6), "   100");
    EXPECT_EQ(lines[12].substr(0, 6), "  1000");

    // The final glide's wind is in the speed unit: 10 kt = 5.1444 m/s
    // against; V = w + √(w² + (b·w + c) / a) = 27.249 m/s = 52.97 kt, W =
    // 0.7123 m/s, 42.97 kt over the ground, G = 31.03, 50000 / G =
    // 1611.3 m, 37.7 minutes.
    const auto glide =
        runProgram({"--final-glide", "50", "--height", "1200", "--wind", "10", "--speed-units",
                    "kt", "--climb-units", "m/s", "--csv", "Test.pol"},
                   dir.path());
    EXPECT_EQ(glide.exitCode, 0) << glide.err;
    EXPECT_EQ(glide.out.substr(glide.out.find("\r\n") + 2),
              "Test,318.0,0.0,10.0,52.97,0.71,42.97,31.03,1611.3,-411.3,41.7,37.7,52.97,0,0\r\n");
}

TEST_F(FlightModes, UnitsThatAreRefusedInWords) {
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    const Case cases[] = {
        {{"--units", "knots", "--speed-units", "mph"},
         "--units knots and --speed-units mph disagree: --units knots gives speeds in kt"},
        {{"--units", "metric", "--climb-units", "kt"},
         "--units metric and --climb-units kt disagree: --units metric gives climbs in m/s"},
        {{"--speed-units", "furlongs"}, "the speed units 'furlongs' must be km/h, kt or mph"},
        {{"--speed-units", "m/s"}, "the speed units 'm/s' must be km/h, kt or mph"},
        {{"--climb-units", "ft/s"}, "the climb units 'ft/s' must be m/s, kt or fpm"},
        {{"--climb-units", "mph"}, "the climb units 'mph' must be m/s, kt or fpm"},
        {{"--climb-units", "fpm", "--mc", "2500"},
         "the MacCready setting '2500' must be a number from 0 to 2000 fpm"},
        {{"--sink-units", "fpm"}, "--sink-units belongs to --fit and --log-polar"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-to-fly"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "glimra: " + c.message);
    }
    // The readings of a ring and a chart's MacCready setting in fpm.
    const std::pair<std::vector<std::string>, std::string> drawn[] = {
        {{"--speed-ring", "-", "--csv", "--climb-units", "fpm", "--range", "20"},
         "the range '20' must be a reading from 50 to 5000"},
        {{"--speed-ring", "-", "--csv", "--range", "60"},
         "the range '60' must be a reading from 0.5 to 50"},
        {{"--flight-chart", "c.png", "--climb-units", "fpm", "--mc", "2500"},
         "the MacCready setting '2500' must be a number from 0 to 2000 fpm"},
    };
    for (const auto& [options, message] : drawn) {
        std::vector<std::string> arguments = options;
        arguments.push_back("Test.pol");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "glimra: " + message);
    }
    const auto table = runProgram({"--table", "--climb-units", "kt", "Test.pol"}, dir.path());
    EXPECT_EQ(table.exitCode, 2);
    EXPECT_EQ(table.err.substr(0, table.err.find('\n')),
              "glimra: --climb-units belongs to --speed-to-fly, --final-glide, --speed-card, "
              "--speed-ring and --flight-chart");
}

TEST_F(FlightModes, UsageErrors) {
    const std::vector<std::string> cases[] = {
        {"--speed-to-fly"},
        {"--speed-to-fly", "--mass", "0", "Test.pol"},
        {"--speed-to-fly", "--mass", "-5", "Test.pol"},
        {"--speed-to-fly", "--mass", "abc", "Test.pol"},
        {"--speed-to-fly", "--mass", "368kg", "Test.pol"},
        {"--speed-to-fly", "--mass", "inf", "Test.pol"},
        {"--speed-to-fly", "--mass", "nan", "Test.pol"},
        {"--speed-to-fly", "--mass", "1e999", "Test.pol"},
        {"--speed-to-fly", "--ballast", "-1", "Test.pol"},
        {"--speed-to-fly", "--bugs", "100", "Test.pol"},
        {"--speed-to-fly", "--bugs", "-0.5", "Test.pol"},
        {"--speed-to-fly", "--airmass", "up", "Test.pol"},
        {"--speed-to-fly", "--units", "imperial", "Test.pol"},
        {"--speed-to-fly", "--units", "Knots", "Test.pol"},
        {"--speed-to-fly", "--bugs", "10%%", "Test.pol"},
        {"--speed-to-fly", "--units", "kn", "Test.pol"},
        {"--speed-to-fly", "--mc", "10.5", "Test.pol"},
        {"--speed-to-fly", "--mc", "-0.5", "Test.pol"},
        {"--speed-to-fly", "--units", "kt", "--mc", "20.5", "Test.pol"},
        {"--speed-to-fly", "--mc", "1:x", "Test.pol"},
        {"--speed-to-fly", "--mc", "1::2", "Test.pol"},
        {"--speed-to-fly", "--mc", "", "Test.pol"},
        {"--speed-to-fly", "--altitude", "30000", "Test.pol"},
        {"--speed-to-fly", "--altitude", "high", "Test.pol"},
        {"--speed-to-fly", "--height", "1000", "Test.pol"},
        {"--speed-to-fly", "--wind", "10", "Test.pol"},
        {"--speed-to-fly", "--safety", "100", "Test.pol"},
        {"--summary", "--mc", "1", "Test.pol"},
        {"--table", "--altitude", "1000", "Test.pol"},
        {"--final-glide", "50", "Test.pol"},
        {"--final-glide", "0", "--height", "1000", "Test.pol"},
        {"--final-glide", "far", "--height", "1000", "Test.pol"},
        {"--final-glide", "50", "--height", "-1", "Test.pol"},
        {"--final-glide", "50", "--height", "1000", "--safety", "-1", "Test.pol"},
        {"--final-glide", "50", "--height", "1000", "--wind", "strong", "Test.pol"},
        {"--final-glide", "50", "--height", "1000", "--mc", "1:2", "Test.pol"},
        {"--final-glide", "50", "--height", "1000"},
        {"--final-glide", "50", "--height", "1000", "--speed-to-fly", "Test.pol"},
        {"--table", "--wing-loading", "35", "--mass", "368", "Test.pol"},
        {"--table", "--wing-loading", "35", "--ballast", "50", "Test.pol"},
        {"--summary", "--airmass", "1", "Test.pol"},
        {"--table", "--units", "knots", "Test.pol"},
        {"--export-line", "--mass", "368", "Test.pol"},
        {"--import", "--bugs", "10", "Test.plr"},
        {"--mass", "368", "Test.pol"},
        {"--speed-to-fly", "--table", "Test.pol"},
        {"--speed-to-fly", "--wing-loading", "35", "Test.pol"},
        {"--speed-to-fly", "--mass"},
    };
    for (const auto& arguments : cases) {
        std::string words;
        for (const std::string& word : arguments) words += word + " ";
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << words << "\n" << run.err;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_NE(run.err.find("Try 'glimra --help'"), std::string::npos) << words << run.err;
    }
}

}  // namespace
}  // namespace polar
