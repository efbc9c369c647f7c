// The polar of flight logs made by flying a known polar: the reader, the
// straight glides and the weighted fit together.
#include <gtest/gtest.h>

#include "core/glide_polar.h"
#include "library/igc_track.h"
#include "support/flight_log_maker.h"

namespace polar {
namespace {

using testing::FlightLogMaker;
using testing::flyGlides;

// The polar flown, W = 0.00017·V² − 0.0244·V + 1.47 (through 80 km/h 0.606 m/s,
// 120 km/h 0.99 m/s, 160 km/h 1.918 m/s): best glide 38.49 at 93.0 km/h,
// minimum sink 0.5945 m/s at 71.8 km/h.
constexpr double kBestGlide = 38.49;
// The tests hold the fitted minimum sink to ±0.02 m/s absolute, while kBestGlide is held to 2 % of
// itself, which is ±0.77.
constexpr double kMinimumSink = 0.5945;

// Gathers what one log yields: the glides found, the airspeed source they were measured against,
// the fit or its refusal, and how many lines the reader skipped. When reading fails it is left
// default-built, so its glide count of 0 makes the callers' checks fail as well.
struct LogPolar {
    std::size_t glides = 0;
    AirspeedSource source = AirspeedSource::Ground;
    std::variant<GlidePolar, GlidePolarRefusal> polar;
    std::size_t skippedLines = 0;
};

// Runs the whole path on a log's bytes: parseIgcFile, then glidesOfLog with the airspeed choice,
// then glidePolar over the glides found. A parse problem or a refusal to find glides is reported
// as a test failure with its reason, and an empty LogPolar comes back so the loop over cases
// carries on.
LogPolar logPolar(const std::string& bytes, AirspeedChoice choice) {
    const auto parsed = parseIgcFile(bytes);
    if (const auto* problem = std::get_if<IgcProblem>(&parsed)) {
        ADD_FAILURE() << problem->reason;
        return {};
    }
    const IgcLog& log = std::get<IgcLog>(parsed);
    const auto found = glidesOfLog(log, choice);
    if (const auto* reason = std::get_if<std::string>(&found)) {
        ADD_FAILURE() << *reason;
        return {};
    }
    const auto* glides = &std::get<LogGlides>(found);
    // glidePolar sees only the glides themselves, and the source and skipped-line count are copied
    // alongside for the tests to check.
    return {glides->glides.size(), glides->source, glidePolar(glides->glides), log.skippedLines};
}

// Checks a result against the flown polar. The best glide must lie within 2 % (38.49 ± 0.77) and
// the minimum sink within 0.02 m/s, and the standard errors of both must stay below those same
// bounds; `what` labels each failure with its case.
void expectFlownPolar(const LogPolar& result, const char* what) {
    const auto* polar = std::get_if<GlidePolar>(&result.polar);
    // A refusal fails the check with its reason and returns at once, since the lines after it read
    // a GlidePolar.
    if (!polar) {
        ADD_FAILURE() << what << ": " << std::get<GlidePolarRefusal>(result.polar).reason;
        return;
    }
    const WeightedFit* fit = &polar->fit;
    EXPECT_NEAR(fit->bestGlide.value, kBestGlide, 0.02 * kBestGlide) << what;
    EXPECT_NEAR(fit->minSink.value, kMinimumSink, 0.02) << what;
    // The band is ±1 standard error: small for clean glides, and never nothing.
    EXPECT_GT(fit->bestGlide.error, 0) << what;
    EXPECT_LT(fit->bestGlide.error, 0.02 * kBestGlide) << what;
    EXPECT_LT(fit->minSink.error, 0.02) << what;
}

// Each case flies the default course of flyGlides, which these tests expect to give 8 glides, and
// checks the airspeed source the choice leads to. Auto falls to the ground speed in still air and
// takes the logged TAS when one is written.
TEST(LogPolar, GivesThePolarFlownFromGlides) {
    struct Case {
        const char* what;
        FlightLogMaker::Setup setup;
        AirspeedChoice choice;
        AirspeedSource source;
    };
    FlightLogMaker::Setup stillAir;
    FlightLogMaker::Setup windWithTas;
    // In a 20 km/h wind the ground speed is not the airspeed, so only the logged TAS can give back
    // the flown polar; WindSpoilsTheGroundSpeed shows the ground speed missing it.
    windWithTas.windSpeed = 20;
    windWithTas.logTas = true;
    FlightLogMaker::Setup acrossMidnight;
    // 85800 s is 23:50, so the flight starts ten minutes before midnight, and the case expects the
    // same 8 glides and polar as in still air.
    acrossMidnight.start = 23 * 3600 + 50 * 60;
    FlightLogMaker::Setup indicatedNamedTas = windWithTas;
    const Case cases[] = {
        {"still air, ground speed", stillAir, AirspeedChoice::Ground, AirspeedSource::Ground},
        {"still air, auto takes the ground speed", stillAir, AirspeedChoice::Auto,
         AirspeedSource::Ground},
        {"20 km/h of wind, logged TAS", windWithTas, AirspeedChoice::Tas, AirspeedSource::Logged},
        {"20 km/h of wind, auto takes the TAS", windWithTas, AirspeedChoice::Auto,
         AirspeedSource::Logged},
        {"across midnight", acrossMidnight, AirspeedChoice::Ground, AirspeedSource::Ground},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh maker, because each flies its own log from its own setup.
        FlightLogMaker maker(c.setup);
        flyGlides(maker);
        const LogPolar result = logPolar(maker.bytes(), c.choice);
        EXPECT_EQ(result.glides, 8u) << c.what;
        EXPECT_EQ(result.source, c.source) << c.what;
        expectFlownPolar(result, c.what);
    }
}

TEST(LogPolar, GivesThePolarFlownAtAnyFixSpacing) {
    // Recorders write a fix every 1 to 5 s, some every second circling and
    // every 5 s straight: the glides are found and fitted all the same.
    struct Case {
        const char* what;
        // Both spacings are in seconds; the last case mixes 5 s on straight legs with 1 s while
        // circling.
        int straight, circling;  // s between fixes
    };
    const Case spacings[] = {{"every 2 s", 2, 2},
                             {"every 4 s", 4, 4},
                             {"every 5 s", 5, 5},
                             {"1 s circling, 5 s straight", 5, 1}};
    for (const Case& c : spacings) {
        FlightLogMaker::Setup stillAir;
        stillAir.straightSpacing = c.straight;
        stillAir.circlingSpacing = c.circling;
        // The wind flight copies the spacing and adds a 20 km/h wind with TAS logged, so every
        // spacing is checked against both sources.
        FlightLogMaker::Setup windWithTas = stillAir;
        windWithTas.windSpeed = 20;
        windWithTas.logTas = true;
        const std::pair<FlightLogMaker::Setup, AirspeedChoice> flights[] = {
            {stillAir, AirspeedChoice::Ground}, {windWithTas, AirspeedChoice::Tas}};
        for (const auto& [setup, choice] : flights) {
            FlightLogMaker maker(setup);
            // The second argument is the number of circles flown, the same number
            // TakesTheWindFromTheDriftOfCircles checks wind->circles against.
            flyGlides(maker, 4);
            const LogPolar result = logPolar(maker.bytes(), choice);
            // Failures are labelled by spacing and source, for example "every 4 s, TAS".
            const std::string what = std::string(c.what) + (setup.logTas ? ", TAS" : ", ground");
            EXPECT_EQ(result.glides, 8u) << what;
            expectFlownPolar(result, what.c_str());
        }
    }
}

TEST(LogPolar, SetsAsideAnAirbrakeApproachAndAGlideThroughLift) {
    // Each of three spacings is flown with and without TAS, so the two extra glides must be set
    // aside whichever source Auto picks.
    for (const int every : {1, 4, 5}) {
        for (const bool tas : {false, true}) {
            FlightLogMaker::Setup setup = FlightLogMaker::spacedEvery(every);
            setup.logTas = tas;
            FlightLogMaker maker(setup);
            flyGlides(maker);
            // 1 m/s of lift along a glide at 140 km/h: it sinks 0.388 m/s, not 1.388.
            maker.turn(180, 12);
            maker.changeSpeed(140, 12);
            maker.glideInLift(140, 1, 90);
            // Airbrakes out at 100 km/h, sinking 4 m/s: 1 in 6.9.
            maker.turn(180, 12);
            maker.changeSpeed(100, 14);
            maker.airbrakes(100, 4, 50);
            maker.turn(90, 10);
            const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Auto);
            const std::string what =
                std::to_string(every) + " s" + (tas ? ", TAS" : ", ground speed");
            // The count is the 8 glides of flyGlides plus the lift glide and the airbrake glide.
            // Both extra glides are found as glides, and only the fit leaves them out.
            EXPECT_EQ(result.glides, 10u) << what;
            // The fit still matches the flown polar, so neither set-aside glide pulls on it.
            expectFlownPolar(result, what.c_str());
            const auto* polar = std::get_if<GlidePolar>(&result.polar);
            // A refusal has already been reported by expectFlownPolar, and with no polar there is
            // nothing set aside to look at.
            if (!polar) continue;
            ASSERT_EQ(polar->setAside.size(), 2u) << what;
            // Set-aside glides carry their index among the glides found in flight order: 8 is the
            // glide through lift and 9 the airbrake glide.
            EXPECT_EQ(polar->setAside[0].index, 8u) << what;
            EXPECT_FALSE(polar->setAside[0].steep) << what;
            // A residual is the measured sink less the polar's sink. In 1 m/s of lift the glide
            // sinks 1 m/s less than the polar, so −1, and it is not marked steep while the
            // airbrake glide is.
            EXPECT_NEAR(polar->setAside[0].residual, -1, 0.05) << what;
            EXPECT_EQ(polar->setAside[1].index, 9u) << what;
            EXPECT_TRUE(polar->setAside[1].steep) << what;
            // 4 m/s less the polar's 0.73 m/s at 100 km/h.
            EXPECT_NEAR(polar->setAside[1].residual, 3.27, 0.1) << what;
        }
    }
}

TEST(LogPolar, HoldsWithJumpyGpsAndWithoutPressureAltitude) {
    struct Case {
        const char* what;
        FlightLogMaker::Setup setup;
        // glideShare bounds the best glide as a fraction of kBestGlide, and sink bounds the
        // minimum sink in m/s.
        double glideShare, sink;  // the bounds
    };
    FlightLogMaker::Setup jumpy;
    jumpy.gpsError = 2;
    FlightLogMaker::Setup jumpyEvery4 = FlightLogMaker::spacedEvery(4);
    jumpyEvery4.gpsError = 2;
    FlightLogMaker::Setup noPressure;
    noPressure.pressureAltitude = false;
    // Jumpy GPS loosens the bounds to 3 % of best glide (±1.15) and 0.03 m/s, while zero pressure
    // altitude keeps 2 % and 0.02 m/s.
    const Case cases[] = {{"2 m of jumpy GPS error", jumpy, 0.03, 0.03},
                          {"2 m of jumpy GPS error, every 4 s", jumpyEvery4, 0.03, 0.03},
                          {"pressure altitude all zeros", noPressure, 0.02, 0.02}};
    for (const Case& c : cases) {
        FlightLogMaker maker(c.setup);
        flyGlides(maker);
        const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
        // Jumpy positions may split a glide where its speed seems to leave the spread.
        EXPECT_GE(result.glides, 8u) << c.what;
        // Up to two extra splits are allowed, giving at most 10 glides.
        EXPECT_LE(result.glides, 10u) << c.what;
        const auto* polar = std::get_if<GlidePolar>(&result.polar);
        // Only the fitted values are checked here, not the standard errors that expectFlownPolar
        // bounds.
        ASSERT_TRUE(polar) << c.what;
        EXPECT_NEAR(polar->fit.bestGlide.value, kBestGlide, c.glideShare * kBestGlide) << c.what;
        EXPECT_NEAR(polar->fit.minSink.value, kMinimumSink, c.sink) << c.what;
    }
}

// A TAS column that reads 000 throughout (no sensor connected) is no
// airspeed: auto takes the ground speed, and tas asked for is refused.
TEST(LogPolar, TakesAnAirspeedColumnOfZerosForNone) {
    FlightLogMaker::Setup setup;
    setup.logTas = true;
    setup.tasReadsZero = true;
    FlightLogMaker maker(setup);
    flyGlides(maker);
    // Auto finds the column never reaching 30 km/h and measures against the ground speed instead.
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Auto);
    EXPECT_EQ(result.source, AirspeedSource::Ground);
    EXPECT_EQ(result.glides, 8u);
    expectFlownPolar(result, "auto");
    // The log is parsed again so glidesOfLog can be asked directly, because logPolar would turn
    // the Tas refusal into a test failure.
    const auto parsed = parseIgcFile(maker.bytes());
    const auto tas = glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Tas);
    ASSERT_TRUE(std::holds_alternative<std::string>(tas));
    EXPECT_EQ(std::get<std::string>(tas),
              "has no logged airspeed: its airspeed column never reads 30 km/h or more");
    // Auto's result still flags the airspeed column that never reached flying speed, even though
    // it went on with the ground speed.
    EXPECT_TRUE(std::get<LogGlides>(glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Auto))
                    .airspeedNeverFlying);
}

TEST(LogPolar, TakesTheWindFromTheDriftOfCircles) {
    struct Case {
        // The direction the wind blows from, compared with wind->from() below.
        double from;  // degrees
        AirspeedChoice choice;
    };
    // The directions lie around the compass and are asked for both as Wind and as Auto: with no
    // TAS logged, Auto also takes the wind of the circles.
    const Case cases[] = {{270, AirspeedChoice::Wind},
                          {0, AirspeedChoice::Auto},
                          {45, AirspeedChoice::Wind},
                          {200, AirspeedChoice::Auto}};
    for (const Case& c : cases) {
        FlightLogMaker::Setup windy;
        windy.windSpeed = 20;
        windy.windFrom = c.from;
        FlightLogMaker maker(windy);
        // Six circles are flown to drift the wind from, and wind->circles below expects all six to
        // be counted.
        flyGlides(maker, 6);
        const auto parsed = parseIgcFile(maker.bytes());
        const auto found = glidesOfLog(std::get<IgcLog>(parsed), c.choice);
        ASSERT_TRUE(std::holds_alternative<LogGlides>(found)) << c.from;
        const LogGlides& glides = std::get<LogGlides>(found);
        EXPECT_EQ(glides.source, AirspeedSource::Wind) << c.from;
        ASSERT_TRUE(glides.wind) << c.from;
        EXPECT_EQ(glides.wind->circles, 6u) << c.from;
        EXPECT_NEAR(glides.wind->speed(), 20, 1.5) << c.from;
        // std::remainder folds the difference into −180..180, so a wind found from 357° against
        // one from 0° counts as 3° off, not 357°.
        EXPECT_NEAR(std::remainder(glides.wind->from() - c.from, 360.0), 0, 5) << c.from;
        EXPECT_EQ(glides.glides.size(), 8u) << c.from;
        const auto polar = glidePolar(glides.glides);
        ASSERT_TRUE(std::holds_alternative<GlidePolar>(polar)) << c.from;
        const WeightedFit* fit = &std::get<GlidePolar>(polar).fit;
        // These bounds are looser than expectFlownPolar's: 5 % of best glide (±1.9) and 5 % of
        // minimum sink (±0.03 m/s).
        EXPECT_NEAR(fit->bestGlide.value, kBestGlide, 0.05 * kBestGlide) << c.from;
        EXPECT_NEAR(fit->minSink.value, kMinimumSink, 0.05 * kMinimumSink) << c.from;
    }
}

// A recorder that logs its wind (K records of WDI and WVE): auto takes the
// ground speed less that wind, before the wind of any circles.
TEST(LogPolar, TakesTheWindTheRecorderLogged) {
    for (const int every : {1, 4}) {
        // Flying with no circles and with 4 shows that Auto takes the logged wind whether or not
        // circles could give one.
        for (const int circles : {0, 4}) {
            FlightLogMaker::Setup windy = FlightLogMaker::spacedEvery(every);
            windy.windSpeed = 20;
            windy.windFrom = 240;
            windy.logWind = true;
            FlightLogMaker maker(windy);
            flyGlides(maker, circles);
            const auto parsed = parseIgcFile(maker.bytes());
            const IgcLog& log = std::get<IgcLog>(parsed);
            // The reader keeps the recorder's winds, and the first one holds the setup's 240° and
            // 20 km/h exactly.
            ASSERT_FALSE(log.winds.empty());
            EXPECT_EQ(log.winds.front().from, 240);
            EXPECT_EQ(log.winds.front().speed, 20);
            const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Auto);
            const std::string what =
                std::to_string(every) + " s, " + std::to_string(circles) + " circles";
            EXPECT_EQ(result.source, AirspeedSource::LoggedWind) << what;
            EXPECT_EQ(result.glides, 8u) << what;
            expectFlownPolar(result, what.c_str());
        }
    }
    // A log from the default setup has no wind logged, so LoggedWind asked outright is refused.
    FlightLogMaker plain({});
    flyGlides(plain);
    const auto found =
        glidesOfLog(std::get<IgcLog>(parseIgcFile(plain.bytes())), AirspeedChoice::LoggedWind);
    ASSERT_TRUE(std::holds_alternative<std::string>(found));
    EXPECT_EQ(std::get<std::string>(found),
              "has no wind logged by its recorder (K records of WDI and WVE)");
}

TEST(LogPolar, WindSpoilsTheGroundSpeed) {
    // The ground speed in a wind is no airspeed: the glides into it and
    // with it give speeds far off the polar, so the fit is no good match.
    FlightLogMaker::Setup windy;
    windy.windSpeed = 20;
    windy.windFrom = 0;  // into the wind and with it by turns
    FlightLogMaker maker(windy);
    flyGlides(maker);
    // The ground speed is taken as the airspeed although the air moves at 20 km/h.
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
    EXPECT_EQ(result.glides, 8u);
    // A refusal also passes; only a polar that is given must miss the best glide by more than 2 %
    // (0.77).
    if (const auto* polar = std::get_if<GlidePolar>(&result.polar)) {
        const WeightedFit* fit = &polar->fit;
        EXPECT_GT(std::fabs(fit->bestGlide.value - kBestGlide), 0.02 * kBestGlide);
    }
}

TEST(LogPolar, LeavesOutEngineRunsTowAndBadLines) {
    FlightLogMaker::Setup setup;
    // ENL (engine noise level) is written, so the reader can tell when the engine runs.
    setup.logEnl = true;
    FlightLogMaker maker(setup);
    flyGlides(maker);
    // Level and straight on the engine: it would pass for a glide of no sink.
    maker.turn(180, 12);
    maker.cruiseOnEngine(110, 120);
    maker.climb(100, 2, 120, true);
    // These are two B records the reader cannot take; each one is skipped and counted in
    // skippedLines.
    maker.line("B1200xx");
    maker.line("B1201005206343N01000000EA00-0100558020");
    maker.turn(180, 12);
    maker.changeSpeed(100, 6);
    // A final 60 s glide at 100 km/h after the engine run makes the ninth glide.
    maker.glide(100, 60);
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
    // The count is 8 from flyGlides plus that last glide; the engine cruise and the climb add
    // none.
    EXPECT_EQ(result.glides, 9u);
    EXPECT_EQ(result.skippedLines, 2u);
    expectFlownPolar(result, "engine runs");
}

TEST(LogPolar, RefusesTooFewOrTooAlikeGlides) {
    struct Case {
        const char* what;
        std::vector<double> speeds;
        std::string reason;
    };
    // The reasons quote the minimum of 5 glides and of a 30 km/h span; 90 to 110 km/h spans only
    // 20.
    const Case cases[] = {
        {"no glide", {}, "no straight glide was found: a polar needs at least 5"},
        {"four glides",
         {80, 100, 120, 140},
         "only 4 straight glides were found: a polar needs at least 5"},
        {"a narrow band of speeds",
         {90, 95, 100, 105, 110},
         "the glides' speeds span only 20.0 km/h (90.0 to 110.0): a polar needs at least 30 km/h"},
    };
    for (const Case& c : cases) {
        FlightLogMaker maker({});
        // Each case gets the same start of standing and a climb, so the glides that follow have
        // height to lose.
        maker.stand(30);
        maker.climb(120, 3, 400);
        // Circling in lift alone gives no glide.
        for (int circle = 0; circle < 5; ++circle) maker.turn(360, 20);
        for (const double speed : c.speeds) {
            maker.turn(180, 12);
            maker.changeSpeed(speed, 8);
            maker.glide(speed, 60);
        }
        const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
        const auto* refusal = std::get_if<GlidePolarRefusal>(&result.polar);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->reason, c.reason) << c.what;
    }
}

// Cross-country glides, all at cruise speeds through air rising and sinking
// by 0.4 m/s, cannot show a polar: none is given, and their mean sinks by
// speed are.
TEST(LogPolar, GivesNoPolarFromGlidesThatCannotShowOne) {
    FlightLogMaker maker({});
    maker.stand(30);
    maker.climb(120, 3, 500);
    // The cruise speeds run from 131 to 191 km/h, none near the best glide at 93 km/h.
    const double speeds[] = {131, 146, 161, 176, 191, 136, 151, 166};
    double lift = 0.4;
    for (const double speed : speeds) {
        maker.turn(180, 12);
        maker.changeSpeed(speed, 12);
        maker.glideInLift(speed, lift, 60);
        // The air flips for the next glide: 131 is flown in lift, 146 in sink, 161 in lift, and so
        // on.
        lift = -lift;
    }
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
    EXPECT_EQ(result.glides, 8u);
    const auto* refusal = std::get_if<GlidePolarRefusal>(&result.polar);
    ASSERT_TRUE(refusal);
    // rfind at position 0 tests for a prefix: the reason must not begin with "only", so the
    // refusal is not one for too few glides.
    EXPECT_EQ(refusal->reason.rfind("only", 0), std::string::npos) << refusal->reason;
    // 130 to 140 km/h: 131 in lift, 0.00017·131² − 0.0244·131 + 1.47 − 0.4 = 0.791 m/s,
    // and 136 in sink, 1.296 + 0.4 = 1.696 m/s, alike in seconds.
    ASSERT_FALSE(refusal->bands.empty());
    // Bands are 10 km/h wide and named by their lower edge: 131 and 136 fall in the 130 band, and
    // 191 alone in the 190 band.
    EXPECT_EQ(refusal->bands.front().low, 130);
    EXPECT_EQ(refusal->bands.front().glides, 2u);
    EXPECT_NEAR(refusal->bands.front().sink, (0.791 + 1.696) / 2, 0.03);
    EXPECT_EQ(refusal->bands.back().low, 190);
}

// Glides exactly on the polar, but none slower than 100 km/h: its best glide,
// at √(1.47 / 0.00017) = 93.0 km/h, lies outside the speeds flown.
TEST(LogPolar, GivesNoPolarWhereTheBestGlideLiesOutsideTheSpeedsFlown) {
    // The glides are built directly, without a log, so glidePolar is tested alone.
    std::vector<StraightGlide> glides;
    for (double speed = 100; speed <= 170; speed += 10) {
        StraightGlide glide;
        glide.speed = speed;
        // This is the flown polar in nested form. At 100 km/h it gives (0.017 − 0.0244)·100 + 1.47
        // = 0.73.
        glide.sink = (0.00017 * speed - 0.0244) * speed + 1.47;
        glide.duration = 60;
        glides.push_back(glide);
    }
    const auto polar = glidePolar(glides);
    const auto* refusal = std::get_if<GlidePolarRefusal>(&polar);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason,
              "the glides cannot show a polar: they fly 100.0 to 170.0 km/h, and the best glide "
              "lies at 93.0 km/h, outside them");
    // There is one band for each of the 8 speeds 100, 110 … 170, since they lie 10 km/h apart.
    ASSERT_EQ(refusal->bands.size(), 8u);
    EXPECT_EQ(refusal->bands[0].low, 100);
    EXPECT_NEAR(refusal->bands[0].sink, 0.73, 1e-9);  // 1.7 − 2.44 + 1.47
}

TEST(LogPolar, AsksForTasOnlyWhereItIsLogged) {
    FlightLogMaker maker({});
    // A single 30 s glide with no TAS and no circling is enough for the reader but gives neither
    // source anything to work from.
    maker.glide(100, 30);
    const auto parsed = parseIgcFile(maker.bytes());
    // Both refusals come from glidesOfLog itself, before any fit.
    const auto tas = glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Tas);
    ASSERT_TRUE(std::holds_alternative<std::string>(tas));
    EXPECT_EQ(std::get<std::string>(tas), "has no logged airspeed (TAS or IAS)");
    const auto wind = glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Wind);
    ASSERT_TRUE(std::holds_alternative<std::string>(wind));
    EXPECT_EQ(std::get<std::string>(wind), "has no whole circle to tell the wind by");
}

}  // namespace
}  // namespace polar
