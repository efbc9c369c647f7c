// --compare run as a process: two three-point polars side by side, worked by
// hand; a simulator's model flown in generated logs and tuned towards a
// reference given as points on its physical polar; the new .cfg.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "program_run.h"
#include "support/files.h"
#include "support/flight_log_maker.h"

namespace polar {
namespace {

using namespace testing;

// The reference W = 0.0001·V² − 0.016·V + 1.24 and mine 0.05 m/s above it
// (km/h, m/s), both at 350 kg.
void writeTwoPolars(const TempDir& dir) {
    // Both polars are at 350 kg with points at the same speeds, mine 0.05 higher at each. A
    // quadratic through points that are all raised by 0.05 is the reference quadratic plus 0.05,
    // so the gap is 0.05 at every speed. At 80 km/h, for example, the reference gives 0.64 − 1.28
    // + 1.24 = 0.60.
    writeBytes(dir / "ref.pol", polarFileBytes("Book", "80 120 160 0.60 0.76 1.24", "350", "10"));
    writeBytes(dir / "mine.pol", polarFileBytes("Mine", "80 120 160 0.65 0.81 1.29", "350", "10"));
}

TEST(CompareCommand, TableAndEquivalentBugsWorkedByHand) {
    TempDir dir;
    writeTwoPolars(dir);
    const auto csv =
        runProgram({"--compare", "mine.pol", "--against", "ref.pol", "--csv"}, dir.path());
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    const std::vector<std::string> lines = linesOf(csv.out, "\r\n");
    // Rows run every 10 km/h from 80 to 160, nine in all, so lines[3] is 100 km/h and lines[5] is
    // 120 km/h.
    ASSERT_EQ(lines.size(), 10u) << csv.out;  // the header and 80 to 160 km/h
    EXPECT_EQ(lines[0],
              "speed,sink,reference_sink,sink_difference,sink_difference_percent,glide_ratio,"
              "reference_glide_ratio,glide_ratio_difference_percent");
    // 80 km/h: 0.05/0.60 = 8.33 %, 22.222/0.65 = 34.19, 22.222/0.60 = 37.04,
    // 0.60/0.65 − 1 = −7.69 %; 100 km/h: 0.69 and 0.64, 7.81 %, 40.26, 43.40,
    // −7.25 %; 120 km/h: 0.81 and 0.76, 6.58 %, 41.15, 43.86, −6.17 %.
    EXPECT_EQ(lines[1], "80.0,0.6500,0.6000,0.0500,8.3,34.19,37.04,-7.7");
    EXPECT_EQ(lines[3], "100.0,0.6900,0.6400,0.0500,7.8,40.26,43.40,-7.2");
    EXPECT_EQ(lines[5], "120.0,0.8100,0.7600,0.0500,6.6,41.15,43.86,-6.2");

    const auto text = runProgram({"--compare", "mine.pol", "--against", "ref.pol"}, dir.path());
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The text report names each polar, the file it came from, and its mass to one decimal.
    EXPECT_NE(text.out.find("Mine: Mine (polar file mine.pol), 350.0 kg\n"
                            "Reference: Book (polar file ref.pol), 350.0 kg\n"),
              std::string::npos)
        << text.out;
    // f = 1 + 0.05·ΣW_ref/ΣW_ref² over 112..205 km/h = 1.03487: 3.37 %.
    EXPECT_NE(text.out.find("flies like the reference with --bugs 3.4\n"), std::string::npos)
        << text.out;
    // Held the other way round: f = 1/1.035 roughly, bugs below 0.
    const auto back = runProgram({"--compare", "ref.pol", "--against", "mine.pol"}, dir.path());
    // With the files swapped, the equivalent bugs figure is negative and the verdict reads "flies
    // better"; only the start of that wording is checked.
    EXPECT_NE(back.out.find("flies better than the reference (equivalent bugs -"),
              std::string::npos)
        << back.out;
}

TEST(CompareCommand, MovesMineToTheReferencesMass) {
    TempDir dir;
    writeTwoPolars(dir);
    // The reference at 4/9 of its mass scaled back up: at 350·(3/2)² =
    // 787.5 kg its points are 1.5 times: 120/0.90, 180/1.14, 240/1.86. At
    // 350 kg it is the reference itself, so the sinks agree to the digit.
    writeBytes(dir / "heavy.pol",
               polarFileBytes("Heavy", "120 180 240 0.90 1.14 1.86", "787.5", "10"));
    // The mass ratio is 787.5/350 = 2.25, whose square root is 1.5. Dividing heavy's speeds and
    // sinks by 1.5 gives 80/0.60, 120/0.76 and 160/1.24, the reference's own points.
    const auto run =
        runProgram({"--compare", "heavy.pol", "--against", "ref.pol", "--csv"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out, "\r\n");
    ASSERT_GE(lines.size(), 2u) << run.out;
    // At 80 km/h, heavy moved to 350 kg must match the reference exactly: equal sinks, zero
    // difference and equal glide ratios.
    EXPECT_EQ(lines[1], "80.0,0.6000,0.6000,0.0000,0.0,37.04,37.04,0.0");
}

TEST(CompareCommand, AGliderOfTheListAgainstItself) {
    TempDir dir;
    // The glider names differ only in letter case and pick the same glider from the list. No file
    // in the folder is needed.
    const auto run = runProgram(
        {"--compare", "--glider", "LS 6", "--against-glider", "ls 6", "--csv"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out, "\r\n");
    ASSERT_GE(lines.size(), 2u) << run.out;
    // Every data row, not only the first, must show a zero sink difference and zero percent.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(",0.0000,0.0,"), std::string::npos) << lines[i];
    // f = ΣW²/ΣW² = 1: no bugs at all.
    const auto text =
        runProgram({"--compare", "--glider", "LS 6", "--against-glider", "LS 6"}, dir.path());
    EXPECT_NE(text.out.find("flies like the reference with --bugs 0.0\n"), std::string::npos)
        << text.out;
}

// The model as the simulator flies it and the real glider, W = A·v³ + B/v.
constexpr double kModelA = 1.6e-5, kModelB = 10.0;
// The model and the real glider differ in both terms. At 100 km/h (27.78 m/s) the real sink is
// 1.4e-5 · 21433 + 11/27.78 = 0.300 + 0.396 = 0.696 m/s.
constexpr double kRealA = 1.4e-5, kRealB = 11.0;

// Twelve points from 70 to 180 km/h in steps of 10, written as "speed sink" lines after a '#'
// line. Each sink is given to six decimals.
std::string realPoints() {
    std::string text = "# speed km/h, sink m/s\n";
    for (int speed = 70; speed <= 180; speed += 10) {
        const double v = speed / 3.6;
        char line[64];
        std::snprintf(line, sizeof line, "%d %.6f\n", speed, kRealA * v * v * v + kRealB / v);
        text += line;
    }
    return text;
}

// The log is flown on the model's A and B, either with default conditions or with windSpeed 20 and
// true airspeed logged. Both logs must lead to the same tuning.
std::string modelLog(bool tasInWind) {
    FlightLogMaker::Setup setup;
    setup.physicalA = kModelA;
    setup.physicalB = kModelB;
    if (tasInWind) {
        setup.windSpeed = 20;
        setup.logTas = true;
    }
    FlightLogMaker maker(setup);
    flyGlides(maker);
    return maker.bytes();
}

// The lines end in CR LF. The induced_drag_scalar line carries a trailing comment that the tuned
// copy must keep.
const std::string kModelCfg =
    "[FLIGHT_TUNING]\r\ncruise_lift_scalar = 1.0\r\nparasite_drag_scalar = 1.2\r\n"
    "induced_drag_scalar = 0.9 ; from the maker\r\nelevator_effectiveness = 1.0\r\n";

// Reads the first "key = number" in bytes. The pattern takes only digits and dots, so a sign or
// exponent would not match. With no match, the test is marked failed and 0 is returned so the
// caller can go on.
double valueIn(const std::string& bytes, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(bytes, match, std::regex(key + " = ([0-9.]+)"))) {
        ADD_FAILURE() << "no " << key << " in " << bytes;
        return 0;
    }
    return std::stod(match[1]);
}

TEST(CompareCommand, TunesTheModelFromOneFlight) {
    // 1.2·A_real/A_model = 1.2·1.4/1.6 = 1.05; 0.9·B_real/B_model = 0.9·1.1 = 0.99.
    for (const bool tasInWind : {false, true}) {
        SCOPED_TRACE(tasInWind ? "TAS logged in wind" : "ground speed in still air");
        TempDir dir;
        writeBytes(dir / "flight.igc", modelLog(tasInWind));
        writeBytes(dir / "real.txt", realPoints());
        writeBytes(dir / "model.cfg", kModelCfg);
        const auto run = runProgram({"--compare", "flight.igc", "--against", "real.txt", "--tune",
                                     "model.cfg", "--output", "new.cfg"},
                                    dir.path());
        // ASSERT is used because new.cfg is read right below and exists only after a successful
        // run.
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        const std::string copy = readBytes(dir / "new.cfg");
        const double parasite = valueIn(copy, "parasite_drag_scalar");
        const double induced = valueIn(copy, "induced_drag_scalar");
        // Each scalar may lie within 2 % of its hand-worked value.
        EXPECT_NEAR(parasite, 1.05, 0.02 * 1.05);
        EXPECT_NEAR(induced, 0.99, 0.02 * 0.99);
        // Only the two values differ.
        std::string expected = kModelCfg;
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", parasite);
        // The first "1.2" in kModelCfg is parasite_drag_scalar's value and the first "0.9 " is
        // induced_drag_scalar's. Three characters are replaced, so the space and the comment stay.
        // The copy must carry the new values to four decimals, with every other byte unchanged.
        expected.replace(expected.find("1.2"), 3, text);
        std::snprintf(text, sizeof text, "%.4f", induced);
        expected.replace(expected.find("0.9 "), 3, text);
        EXPECT_EQ(copy, expected);
        // The report prints the old value to four decimals and an arrow towards the new one.
        EXPECT_NE(run.out.find("parasite_drag_scalar 1.2000 -> "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Written: new.cfg\n"), std::string::npos) << run.out;
    }
}

TEST(FitPhysicalModel, PrintsThePhysicalPolarAfterTheQuadraticReport) {
    TempDir dir;
    writeBytes(dir / "real.txt", realPoints());
    const auto plain = runProgram({"--fit", "real.txt"}, dir.path());
    const auto run = runProgram({"--fit", "--model", "physical", "real.txt"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The quadratic's report as without --model, then the physical fit.
    EXPECT_EQ(run.out.substr(0, plain.out.size()), plain.out);
    const std::string rest = run.out.substr(plain.out.size());
    // rfind starting at position 0 can match only at the very start, so this is a starts-with
    // test.
    EXPECT_EQ(rest.rfind("\nPhysical polar W = A·V³ + B/V, V and W in m/s:\n  fit: A = ", 0), 0u)
        << rest;
    // The points lie on A = 1.4e-5, B = 11, their sinks rounded to 1e-6 m/s.
    std::smatch match;
    // The A pattern admits exponent form such as E-05. The B pattern takes plain digits and dots.
    ASSERT_TRUE(std::regex_search(rest, match, std::regex("A = ([0-9.E+-]+) .* B = ([0-9.]+) ")))
        << rest;
    // Each coefficient may lie within 0.1 % of its true value, since the six-decimal sinks shift
    // the fit only slightly.
    EXPECT_NEAR(std::stod(match[1]), kRealA, 1e-3 * kRealA);
    EXPECT_NEAR(std::stod(match[2]), kRealB, 1e-3 * kRealB);

    // --model with any mode but --fit is a usage error with exit 2, given before a.pol, absent
    // from the folder, is looked for.
    const auto usage = runProgram({"--summary", "--model", "physical", "a.pol"}, dir.path());
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("glimra: --model belongs to --fit\n"), std::string::npos);
}

TEST(CompareCommand, NeverWritesOverAFileNorIntoItsInput) {
    TempDir dir;
    writeBytes(dir / "flight.igc", modelLog(false));
    writeBytes(dir / "real.txt", realPoints());
    writeBytes(dir / "model.cfg", kModelCfg);
    writeBytes(dir / "new.cfg", "mine\n");
    const auto taken = runProgram({"--compare", "flight.igc", "--against", "real.txt", "--tune",
                                   "model.cfg", "--output", "new.cfg"},
                                  dir.path());
    // An existing output file is refused with exit 1 and keeps its bytes. The worked tuning is
    // still printed.
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_NE(taken.err.find("exists already"), std::string::npos) << taken.err;
    EXPECT_EQ(readBytes(dir / "new.cfg"), "mine\n");
    // The tuning is still printed.
    EXPECT_NE(taken.out.find("induced_drag_scalar 0.9000 -> "), std::string::npos) << taken.out;

    // "./model.cfg" names the input under another spelling but is recognised as the same file.
    // That is a usage error with exit 2, and the input keeps its bytes.
    const auto same = runProgram({"--compare", "flight.igc", "--against", "real.txt", "--tune",
                                  "model.cfg", "--output", "./model.cfg"},
                                 dir.path());
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_EQ(readBytes(dir / "model.cfg"), kModelCfg);
}

TEST(CompareCommand, UsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--compare", "mine.pol"},
         "--compare needs one of --against FILE and --against-glider NAME"},
        {{"--compare", "mine.pol", "--against", "ref.pol", "--output", "new.cfg"},
         "--compare writes no file but with --tune: --output needs --tune"},
        {{"--compare", "mine.pol", "--against", "ref.pol", "--tune", "m.cfg", "--output",
          "new.txt"},
         "the output 'new.txt' must be a file name ending in .cfg"},
        {{"--compare", "a.pol", "b.pol", "--against", "ref.pol"},
         "--compare takes one polar file, one points file, or one or more .igc flight logs"},
        {{"--summary", "a.pol", "--tune", "m.cfg"},
         "--against, --against-glider and --tune belong to --compare"},
    };
    // One empty folder serves every case. No named file exists there, so each exit 2 shows the
    // arguments are judged before any file is opened.
    TempDir dir;
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        // The message, with the program name before it and a newline after it, need only appear
        // somewhere in standard error.
        EXPECT_NE(run.err.find("glimra: " + c.message + "\n"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace polar
