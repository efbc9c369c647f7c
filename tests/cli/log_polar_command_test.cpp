// --log-polar run as a process on flight logs made by flying a known polar:
// the glides and the fit printed, as CSV, the polar file written, and the
// problems of logs and glides.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"
#include "support/flight_log_maker.h"
#include "text_columns.h"

namespace polar {
namespace {

using namespace testing;

// The polar flown (through 80 km/h 0.606 m/s, 120 km/h 0.99 m/s, 160 km/h
// 1.918 m/s): W = 0.00017·V² − 0.0244·V + 1.47, best glide 38.49 at 93.0
// km/h, minimum sink 0.5945 m/s at 71.8 km/h.
constexpr double kBestGlide = 38.49;
// The fits below must land within 2 % of kBestGlide, or 5 % where the airspeed comes from the
// circles' wind, and within 0.02 m/s of kMinimumSink.
constexpr double kMinimumSink = 0.5945;

// With the default setup the report finds 8 glides in this log, the first starting at 10:09:20 at
// 75.0 km/h.
std::string flownLog(FlightLogMaker::Setup setup = {}) {
    FlightLogMaker maker(setup);
    flyGlides(maker);
    return maker.bytes();
}

// The number after `label` in the text.
double numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    // A missing label records a failure and returns 0, so the check using the number fails as well
    // rather than std::stod throwing on text that holds no number.
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << label << " in\n" << text;
        return 0;
    }
    // std::stod reads the number at the start of the rest and stops at the first character not
    // part of it, so "38.49 ± 0.02" gives 38.49.
    return std::stod(text.substr(at + label.size()));
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search moves on by one byte, not by the part's length, so overlapping occurrences are
    // each counted.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LogPolarCommand, PrintsTheGlidesAndPointsInTheUnitsChosen) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    // The first glide, 75.0 km/h and 0.5964 m/s: 75 / 1.852 = 40.5 kt and
    // 0.5964 · 60 / 0.3048 = 117.4 fpm.
    const auto run = runProgram(
        {"--log-polar", "--speed-units", "kt", "--sink-units", "fpm", "still.igc"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each glide row gives its speed and sink in the units asked for, 40.5 kt and 117.4 fpm, while
    // the airspeed column still says ground.
    EXPECT_NE(run.out.find("  File       Start UTC  Seconds  Speed kt  Sink fpm  Airspeed\n"
                           "  still.igc   10:09:20       86      40.5     117.4  ground\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  Points in         kt and fpm\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  Speed kt  Sink fpm  Fitted fpm  Residual fpm\n"
                           "      40.5     117.4"),
              std::string::npos)
        << run.out;
    // The figures of the fit stay in km/h and m/s, as without the units.
    const auto plain = runProgram({"--log-polar", "still.igc"}, dir.path());
    // The slice runs from the fit's first figure line up to the best-glide line, so the fit's
    // figures are compared byte for byte between the two runs.
    const auto figures = [](const std::string& out) {
        const std::size_t start = out.find("  A ");
        return out.substr(start, out.find("  Best glide ", start) - start);
    };
    EXPECT_EQ(figures(run.out), figures(plain.out));
}

TEST(LogPolarCommand, PrintsTheGlidesAndTheFitOfThePolarFlown) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    // The second log is flown in a 20 km/h wind with true airspeed logged, so its 8 glides take
    // their airspeed from the logged values.
    FlightLogMaker::Setup windWithTas;
    windWithTas.windSpeed = 20;
    windWithTas.logTas = true;
    writeBytes(dir / "tas.igc", flownLog(windWithTas));

    const auto run = runProgram({"--log-polar", "still.igc", "tas.igc"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Tow, seven turns between the glides; the log's ends are no gap.
    const std::string facts =
        "    recorder XXX, 1408 fixes over 0:23:27, median spacing 1 s, heights: pressure\n"
        "    stretches left out, by the first rule failed: gap 0, engine 0, climbing 1, too "
        "slow 0, turning 7, speed changing 0, too short 0\n"
        "    glides set aside by the fit: 0\n";
    // rfind from position 0 can only match at 0, so this checks that the report begins with these
    // lines.
    EXPECT_EQ(run.out.rfind("Flight logs\n"
                            "  still.igc  Club Trainer, 8 glides, airspeed: ground speed (auto: "
                            "none logged, no circles)\n" +
                                facts +
                                "  tas.igc    Club Trainer, 8 glides, airspeed: logged true "
                                "airspeed (auto: logged)\n" +
                                facts +
                                "\n"
                                "Straight glides\n"
                                "  File       Start UTC  Seconds  Speed km/h  Sink m/s  Airspeed\n"
                                "  still.igc   10:09:20       86        75.0    0.5964  ground\n",
                            0),
              0u)
        << run.out;
    // The airspeed source ends each glide row: ground for the still log, tas for the one with
    // logged airspeed.
    EXPECT_EQ(countOf(run.out, "  ground\n"), 8u);
    EXPECT_EQ(countOf(run.out, "  tas\n"), 8u);
    // 16 points: the 8 glides of each log together.
    EXPECT_NE(run.out.find("\nClub Trainer\n  Points            16\n"), std::string::npos);
    EXPECT_NEAR(numberAfter(run.out, "Best glide band   "), kBestGlide, 0.02 * kBestGlide);
    EXPECT_NEAR(numberAfter(run.out, "Minimum sink band "), kMinimumSink, 0.02);
    EXPECT_NE(run.out.find("  Standard errors   A ±"), std::string::npos);
    // The slowest glide, 75 km/h, is above the speed of minimum sink.
    EXPECT_EQ(run.err.rfind("glimra: warning: the minimum sink lies at 71.", 0), 0u) << run.err;
}

// A fix every 5 s, no pressure altitude, a glide through 1 m/s of lift and
// an airbrake approach: the report says what the log is and lists the two
// glides set aside with their residuals; the polar flown stands.
TEST(LogPolarCommand, TellsWhatTheLogIsAndWhatTheFitSetAside) {
    TempDir dir;
    // Fixes are spaced 5 s apart, which the report gives as the median spacing.
    FlightLogMaker::Setup setup = FlightLogMaker::spacedEvery(5);
    // With no pressure altitude the log holds zeros in its place, and the report falls back to GPS
    // heights and says why.
    setup.pressureAltitude = false;
    setup.logTas = true;
    FlightLogMaker maker(setup);
    flyGlides(maker, 3);
    maker.turn(180, 12);
    maker.changeSpeed(140, 12);
    // A glide at 140 km/h through 1 m/s of lift sinks far less than the polar, and the airbrake
    // descent at 100 km/h far more; both count as glides, giving 10, and the fit sets both aside.
    maker.glideInLift(140, 1, 90);
    maker.turn(180, 12);
    maker.changeSpeed(100, 14);
    maker.airbrakes(100, 4, 50);
    maker.turn(90, 10);
    writeBytes(dir / "five.igc", maker.bytes());
    const auto run = runProgram({"--log-polar", "five.igc"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  five.igc  Club Trainer, 10 glides, airspeed: logged true airspeed "
                           "(auto: logged)\n"
                           "    recorder XXX, 335 fixes over 0:27:50, median spacing 5 s, "
                           "heights: GPS (the pressure altitude is all zeros)\n"
                           "    stretches left out, by the first rule failed: gap 0, engine 0, "
                           "climbing 3, too slow 0, turning 7, speed changing 0, too short 0\n"
                           "    glides set aside by the fit: 2\n"),
              std::string::npos)
        << run.out;
    // The heading of the set-aside list gives the steepness limit, 1 in 10.
    EXPECT_NE(run.out.find("\nGlides set aside: 2 (steeper than 1 in 10"), std::string::npos)
        << run.out;
    // Residuals: 0.386 m/s against the polar's 1.386 at 140 km/h, −1; 4 m/s
    // against its 0.73 at 100 km/h, 3.27.
    const auto residualBefore = [&run](const std::string& why) {
        const std::size_t end = run.out.find("  " + why + "\n");
        if (end == std::string::npos) {
            ADD_FAILURE() << "no " << why << " in\n" << run.out;
            // As in numberAfter, 0 after a recorded failure keeps std::stod from throwing.
            return 0.0;
        }
        return std::stod(run.out.substr(run.out.rfind(' ', end - 1) + 1));
    };
    EXPECT_NEAR(residualBefore("moving air"), -1, 0.02);
    EXPECT_NEAR(residualBefore("steep"), 3.27, 0.02);
    // 8 points: the 10 glides less the 2 set aside, and the fit still lands on the polar flown.
    EXPECT_NE(run.out.find("\nClub Trainer\n  Points            8\n"), std::string::npos);
    EXPECT_NEAR(numberAfter(run.out, "Best glide band   "), kBestGlide, 0.02 * kBestGlide);
    EXPECT_NEAR(numberAfter(run.out, "Minimum sink band "), kMinimumSink, 0.02);
}

// The recorder's own wind is taken by auto and named, with the circles'
// beside it; --airspeed logged-wind asks for it.
TEST(LogPolarCommand, NamesTheWindTheRecorderLoggedBesideTheCircles) {
    TempDir dir;
    FlightLogMaker::Setup windy;
    windy.windSpeed = 20;
    windy.windFrom = 240;
    // The recorder logs the wind itself, so the glides can use it instead of the wind found from
    // the circles.
    windy.logWind = true;
    FlightLogMaker maker(windy);
    flyGlides(maker, 4);
    writeBytes(dir / "k.igc", maker.bytes());
    // auto and logged-wind give the same report: auto takes the logged wind and names the circles'
    // wind beside it.
    for (const char* choice : {"auto", "logged-wind"}) {
        const auto run = runProgram({"--log-polar", "--airspeed", choice, "k.igc"}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("airspeed: ground speed less the wind its recorder logged, 20.0 "
                               "km/h from 240° on average; the wind of 4 circles: "),
                  std::string::npos)
            << run.out;
        // Each of the 8 glides is tagged with the logged wind as its airspeed source.
        EXPECT_EQ(countOf(run.out, "  logged-wind\n"), 8u) << run.out;
    }
}

TEST(LogPolarCommand, NamesTheWindOfTheCircles) {
    TempDir dir;
    FlightLogMaker::Setup windy;
    windy.windSpeed = 20;
    windy.windFrom = 270;
    FlightLogMaker maker(windy);
    flyGlides(maker, 6);
    writeBytes(dir / "windy.igc", maker.bytes());
    // With neither a logged wind nor a logged airspeed, auto takes the ground speed less the
    // circles' wind.
    const auto run = runProgram({"--log-polar", "windy.igc"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The wind of the circles is 20 km/h from 270° within the positions' resolution.
    EXPECT_EQ(run.out.rfind("Flight logs\n  windy.igc  Club Trainer, 8 glides, airspeed: ground "
                            "speed less the wind of 6 circles, 20.",
                            0),
              0u)
        << run.out;
    // Each glide's airspeed source is the circles' wind.
    EXPECT_EQ(countOf(run.out, "  wind\n"), 8u);
    // The tolerance is 5 % here, against 2 % for the still-air log.
    EXPECT_NEAR(numberAfter(run.out, "Best glide band   "), kBestGlide, 0.05 * kBestGlide);
}

// One flight given twice is no more evidence than once: its glides counted
// twice would narrow the bands by √2.
TEST(LogPolarCommand, CountsALogGivenTwiceOnce) {
    // The same log by another path, a hard link, a symbolic link or a copy.
    struct Case {
        const char* what;
        const char* second;
        void (*make)(const std::filesystem::path& dir);
    };
    const Case cases[] = {
        {"another path", "./still.igc", [](const std::filesystem::path&) {}},
        {"a hard link", "hard.igc",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_hard_link(dir / "still.igc", dir / "hard.igc");
         }},
        {"a symbolic link", "soft.igc",
         [](const std::filesystem::path& dir) {
             // The link's target is relative, so it resolves against the link's own folder, where
             // still.igc is.
             std::filesystem::create_symlink("still.igc", dir / "soft.igc");
         }},
        {"a copy", "copy.igc",
         [](const std::filesystem::path& dir) {
             // A copy is another file with the same bytes, and it counts as the same log too; the
             // same-size case below shows that the size alone does not make two logs one.
             std::filesystem::copy_file(dir / "still.igc", dir / "copy.igc");
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "still.igc", flownLog());
        c.make(dir.path());
        const auto once = runProgram({"--log-polar", "still.igc"}, dir.path());
        const auto twice = runProgram({"--log-polar", "still.igc", c.second}, dir.path());
        EXPECT_EQ(twice.exitCode, 0) << c.what << "\n" << twice.err;
        // Standard error starts with a note naming the repeated log and the one it repeats.
        EXPECT_EQ(twice.err.rfind(std::string("glimra: ") + c.second +
                                      ": note: the same log as still.igc, counted once\n",
                                  0),
                  0u)
            << c.what << "\n"
            << twice.err;
        EXPECT_NE(twice.out.find("\nClub Trainer\n  Points            8\n"), std::string::npos)
            << c.what << "\n"
            << twice.out;
        // With the repeat dropped, the whole report matches the single-log run.
        EXPECT_EQ(twice.out, once.out) << c.what;
    }
    // A log of the same size but other bytes counts.
    TempDir dir;
    std::string other = flownLog();
    writeBytes(dir / "still.igc", other);
    // Twelve characters replaced by twelve keep the size, so only the bytes tell the logs apart.
    other.replace(other.find("Club Trainer"), 12, "Club Trainex");
    writeBytes(dir / "other.igc", other);
    const auto both = runProgram({"--log-polar", "still.igc", "other.igc"}, dir.path());
    EXPECT_EQ(both.err.find("counted once"), std::string::npos) << both.err;
    // Both logs count: 8 glides each make 16 points, and no note of a repeated log appears.
    EXPECT_NE(both.out.find("  Points            16\n"), std::string::npos) << both.out;
}

// The same flight logged as two types: the report warns and takes the name
// of the type with the most glides, or on a tie the type named first; a
// type written another way ("club-trainer") is the same type.
TEST(LogPolarCommand, WarnsOfLogsOfDifferentGliderTypes) {
    struct Case {
        std::vector<std::string> logs;
        std::string warning;  // empty: none
        std::string name;
    };
    // The first two cases tie at 8 glides, so the type named first wins; in the third, c.igc's
    // club-trainer joins Club Trainer for 16 glides, more than Open Racer's 8; in the fourth, the
    // log naming no type adds no other type, so no warning.
    const Case cases[] = {
        {{"a.igc", "b.igc"},
         "glimra: warning: the logs name different glider types, Club Trainer (8 glides), Open "
         "Racer (8 glides): the polar is named after Club Trainer\n",
         "Club Trainer"},
        {{"b.igc", "a.igc"},
         "glimra: warning: the logs name different glider types, Open Racer (8 glides), Club "
         "Trainer (8 glides): the polar is named after Open Racer\n",
         "Open Racer"},
        {{"b.igc", "a.igc", "c.igc"},
         "glimra: warning: the logs name different glider types, Open Racer (8 glides), Club "
         "Trainer (16 glides): the polar is named after Club Trainer\n",
         "Club Trainer"},
        {{"a.igc", "c.igc", "none.igc"}, "", "Club Trainer"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        FlightLogMaker::Setup racer;
        racer.gliderType = "Open Racer";
        FlightLogMaker::Setup sameType;
        sameType.gliderType = "club-trainer";
        sameType.start = 12 * 3600;
        FlightLogMaker::Setup none;
        none.gliderType = "";
        none.start = 14 * 3600;
        writeBytes(dir / "a.igc", flownLog());
        writeBytes(dir / "b.igc", flownLog(racer));
        writeBytes(dir / "c.igc", flownLog(sameType));
        writeBytes(dir / "none.igc", flownLog(none));
        std::vector<std::string> arguments = {"--log-polar"};
        arguments.insert(arguments.end(), c.logs.begin(), c.logs.end());
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A warning appears exactly when the case expects one, and then it opens standard error.
        EXPECT_EQ(run.err.find("warning: the logs name") == std::string::npos, c.warning.empty())
            << run.err;
        if (!c.warning.empty()) {
            EXPECT_EQ(run.err.rfind(c.warning, 0), 0u) << run.err;
        }
        // The fit is headed by the chosen name on its own line.
        EXPECT_NE(run.out.find("\n" + c.name + "\n  Points"), std::string::npos) << run.out;
    }
}

// Every fix written twice, as a logger repeating its fixes writes them,
// gives the same glides and the same wind of the circles.
TEST(LogPolarCommand, AFixRepeatedInItsSecondChangesNothing) {
    TempDir dir;
    FlightLogMaker::Setup windy;
    windy.windSpeed = 20;
    windy.windFrom = 270;
    FlightLogMaker maker(windy);
    flyGlides(maker, 6);
    const std::string log = maker.bytes();
    std::string doubled;
    // Each line is copied with its '\n'; a line starting with 'B', a fix, is copied a second time
    // right after itself, so each fix repeats with the same time.
    for (std::size_t start = 0, end; start < log.size(); start = end + 1) {
        end = log.find('\n', start);
        const std::string line = log.substr(start, end - start + 1);
        doubled += line;
        if (line[0] == 'B') doubled += line;
    }
    writeBytes(dir / "windy.igc", log);
    const auto once = runProgram({"--log-polar", "windy.igc"}, dir.path());
    writeBytes(dir / "windy.igc", doubled);
    const auto twice = runProgram({"--log-polar", "windy.igc"}, dir.path());
    // The single log finds the 6 circles, so the doubled run has a wind of the circles to match.
    EXPECT_NE(once.out.find("less the wind of 6 circles"), std::string::npos) << once.out;
    EXPECT_EQ(twice.out, once.out);
    // The same standard error means the repeated fixes bring no note, not even of fixes out of
    // time order.
    EXPECT_EQ(twice.err, once.err);
}

TEST(LogPolarCommand, DrawsThePictureOfTheFit) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    // The picture's format follows the name's ending, and each run still prints the report.
    for (const char* name : {"fit.png", "fit.svg", "fit.pdf"}) {
        const auto run = runProgram({"--log-polar", "--chart", name, "still.igc"}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.err;
        EXPECT_NE(run.out.find("Best glide band"), std::string::npos) << name;
    }
    const std::string png = readBytes(dir / "fit.png");
    ASSERT_GT(png.size(), 24u);
    // Bytes 1 to 3 of the PNG signature spell PNG.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The width and height of the IHDR chunk, big-endian: 800 × 520.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x03\x20\0\0\x02\x08", 8));
    const std::string svg = readBytes(dir / "fit.svg");
    // The SVG holds the axis titles, the polar's name and the best glide figure as text.
    for (const char* text : {"Speed (km/h)", "Sink (m/s)", "Club Trainer", "best glide 38."})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_EQ(readBytes(dir / "fit.pdf").substr(0, 5), "%PDF-");

    // No polar, no picture.
    FlightLogMaker few({});
    // A log of standing and climbing only holds no glide and so no fit: the run exits with 1 and
    // makes no picture.
    few.stand(30);
    few.climb(120, 3, 100);
    writeBytes(dir / "few.igc", few.bytes());
    const auto none = runProgram({"--log-polar", "--chart", "none.svg", "few.igc"}, dir.path());
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.svg"));
}

// In a locale of the decimal comma the picture's figures have it too, as
// the report printed beside it does (best glide 38.51 ± 0.02).
TEST(LogPolarCommand, DrawsThePictureWithTheLocaleDecimalPoint) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    const auto run =
        runProgram({"--log-polar", "--chart", "fit.svg", "still.igc"}, dir.path(), kCommaLocale);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Best glide band   38,51 ± 0,02"), std::string::npos) << run.out;
    const std::string svg = readBytes(dir / "fit.svg");
    // The axis labels 0,5 and 1,0 and the best glide figure carry the comma, and none of their
    // dotted forms appear.
    for (const char* expected : {">0,5<", ">1,0<", "best glide 38,51 ± 0,02"})
        EXPECT_NE(svg.find(expected), std::string::npos) << expected;
    for (const char* dotted : {">0.5<", ">1.0<", "38.51"})
        EXPECT_EQ(svg.find(dotted), std::string::npos) << dotted;
}

TEST(LogPolarCommand, PrintsCsvOfTheGlidesThenTheFit) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    // The CSV is made in the comma locale, yet its speeds keep the dot, as 75.0 below shows.
    const auto run = runProgram({"--log-polar", "--csv", "still.igc"}, dir.path(), kCommaLocale);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // linesOf splits on CR LF, the CSV's line ending.
    const auto lines = linesOf(run.out, "\r\n");
    // 12 lines: the glides' header and 8 rows, a blank line, then the fit's header and its one
    // row.
    ASSERT_EQ(lines.size(), 12u) << run.out;
    EXPECT_EQ(lines[0], "file,start,seconds,speed,sink,airspeed_source");
    // csvRows reads a header and its rows into rows looked up by column name.
    const auto glides = csvRows({lines.begin(), lines.begin() + 9});
    ASSERT_EQ(glides.size(), 8u);
    EXPECT_EQ(glides[0].at("file"), "still.igc");
    EXPECT_EQ(glides[0].at("start"), "10:09:20");
    EXPECT_EQ(glides[0].at("speed"), "75.0");
    EXPECT_EQ(glides[7].at("speed"), "170.0");
    for (const auto& glide : glides) EXPECT_EQ(glide.at("airspeed_source"), "ground");
    EXPECT_EQ(lines[9], "");
    const auto fit = csvRows({lines.begin() + 10, lines.end()});
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].at("name"), "Club Trainer");
    EXPECT_EQ(fit[0].at("points"), "8");
    EXPECT_NEAR(std::stod(fit[0].at("best_glide")), kBestGlide, 0.02 * kBestGlide);
    EXPECT_NEAR(std::stod(fit[0].at("min_sink")), kMinimumSink, 0.02);
}

TEST(LogPolarCommand, WritesThePolarFileOnceFromBestGlideToTheFastestGlide) {
    TempDir dir;
    writeBytes(dir / "still.igc", flownLog());
    // The area is given with a decimal comma, 12,5, outside a comma locale, and the file still
    // holds 12.5.
    const std::vector<std::string> arguments{"--log-polar", "--name",   "Club T", "--weight",
                                             "350",         "--area",   "12,5",   "--output",
                                             "club.pol",    "still.igc"};
    const auto run = runProgram(arguments, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("  Polar file        club.pol\n"), std::string::npos) << run.out;
    // The polar file is nine CR LF lines: name, three speeds, three sinks, weight and area.
    const auto lines = linesOf(readBytes(dir / "club.pol"), "\r\n");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Club T");
    // V1 the best-glide speed, V3 the fastest glide, V2 halfway: 131.5,
    // rounded half up as every written polar's speeds.
    EXPECT_EQ(lines[1], "93");
    EXPECT_EQ(lines[2], "132");
    EXPECT_EQ(lines[3], "170");
    // The polar flown there: 0.6711, 1.2113 and 2.2350 m/s.
    EXPECT_NEAR(std::stod(lines[4]), 0.6711, 0.003);
    EXPECT_NEAR(std::stod(lines[5]), 1.2113, 0.003);
    EXPECT_NEAR(std::stod(lines[6]), 2.2350, 0.003);
    // Six characters, as in 0.6711: the sinks are written to four decimal places.
    EXPECT_EQ(lines[4].size(), 6u);
    EXPECT_EQ(lines[7], "350");
    EXPECT_EQ(lines[8], "12.5");

    const std::string written = readBytes(dir / "club.pol");
    const auto again = runProgram(arguments, dir.path());
    EXPECT_EQ(again.exitCode, 1);
    // A second run refuses to overwrite the polar file, exits with 1 and leaves its bytes as they
    // were.
    EXPECT_NE(again.err.find("club.pol exists already"), std::string::npos) << again.err;
    EXPECT_EQ(readBytes(dir / "club.pol"), written);
}

TEST(LogPolarCommand, SaysWhatIsWrongWithLogsAndGlides) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;  // its beginning
        bool fitted;
    };
    // A missing log fails the run with 1, yet the good log beside it is still fitted; malformed or
    // out-of-order fixes only add a note and exit with 0.
    const Case cases[] = {
        {"a missing log beside a good one",
         {"--log-polar", "missing.igc", "still.igc"},
         1,
         "glimra: missing.igc: No such file or directory\n",
         true},
        {"a log without fixes",
         {"--log-polar", "empty.igc"},
         1,
         "glimra: empty.igc: holds no fix (no B line)\n",
         false},
        {"TAS asked of a log without it",
         {"--log-polar", "--airspeed", "tas", "still.igc"},
         1,
         "glimra: still.igc: has no logged airspeed (TAS or IAS)\n",
         false},
        {"wind asked of a log without circles",
         {"--log-polar", "--airspeed", "wind", "still.igc"},
         1,
         "glimra: still.igc: has no whole circle to tell the wind by\n",
         false},
        {"malformed fixes are noted",
         {"--log-polar", "bad.igc"},
         0,
         "glimra: bad.igc: note: 2 malformed B lines skipped\n",
         true},
        {"a fix out of time order is noted as such",
         {"--log-polar", "late.igc"},
         0,
         "glimra: late.igc: note: 1 fix out of time order skipped\n",
         true},
        {"a flight without glides",
         {"--log-polar", "circles.igc"},
         1,
         "glimra: the flight logs give no polar: no straight glide was found: a polar needs at "
         "least 5\n",
         false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "still.igc", flownLog());
        // An A line and a date header, but no B line.
        writeBytes(dir / "empty.igc", "AXXX\r\nHFDTE070524\r\n");
        // One malformed B line before the log and one after it make the 2 skipped.
        writeBytes(dir / "bad.igc", "B1000xx\r\n" + flownLog() + "B12345\r\n");
        // A fix after the log's last one but with an earlier time is skipped as out of time order.
        writeBytes(dir / "late.igc", flownLog() + "B1000005206343N01000000EA0030000340\r\n");
        FlightLogMaker circles({});
        circles.stand(30);
        circles.climb(120, 3, 300);
        // Standing, climbing and ten full turns leave no straight glide, where a polar needs at
        // least 5.
        for (int i = 0; i < 10; ++i) circles.turn(360, 20);
        writeBytes(dir / "circles.igc", circles.bytes());
        const auto run = runProgram(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << c.what << "\n" << run.err;
        // A fit is printed exactly when the case expects one.
        EXPECT_EQ(run.out.find("Best glide band") != std::string::npos, c.fitted) << c.what;
    }
}

TEST(LogPolarCommand, UsageErrors) {
    // Each is a usage error: no log, an unknown or empty airspeed choice, --airspeed given to
    // --fit, --name without weight, area and output, a weight of 0, --fit beside --log-polar, and
    // a .jpg picture.
    const std::vector<std::string> cases[] = {
        {"--log-polar"},
        {"--log-polar", "--airspeed", "air", "still.igc"},
        {"--log-polar", "--airspeed", "", "still.igc"},
        {"--fit", "--airspeed", "tas", "still.igc"},
        {"--log-polar", "--name", "N", "still.igc"},
        {"--log-polar", "--name", "N", "--weight", "0", "--area", "10", "--output", "N.pol",
         "still.igc"},
        {"--log-polar", "--fit", "still.igc"},
        {"--log-polar", "--chart", "N.jpg", "still.igc"},
    };
    for (const auto& arguments : cases) {
        TempDir dir;
        writeBytes(dir / "still.igc", flownLog());
        const auto run = runProgram(arguments, dir.path());
        std::string words;
        for (const std::string& argument : arguments) words += "'" + argument + "' ";
        // Usage errors exit with 2, unlike the 1 of a failed run, print nothing on standard output
        // and write no N.pol even where --output names it.
        EXPECT_EQ(run.exitCode, 2) << words << "\n" << run.err;
        EXPECT_EQ(run.out, "") << words;
        EXPECT_FALSE(std::filesystem::exists(dir / "N.pol")) << words;
    }
}

}  // namespace
}  // namespace polar
