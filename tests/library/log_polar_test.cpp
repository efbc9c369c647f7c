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
constexpr double kMinimumSink = 0.5945;

struct LogPolar {
    std::size_t glides = 0;
    AirspeedSource source = AirspeedSource::Ground;
    std::variant<WeightedFit, GlidePolarRefusal> polar;
    std::size_t skippedLines = 0;
};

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
    return {glides->glides.size(), glides->source, glidePolar(glides->glides), log.skippedLines};
}

void expectFlownPolar(const LogPolar& result, const char* what) {
    const auto* fit = std::get_if<WeightedFit>(&result.polar);
    if (!fit) {
        ADD_FAILURE() << what << ": " << std::get<GlidePolarRefusal>(result.polar).reason;
        return;
    }
    EXPECT_NEAR(fit->bestGlide.value, kBestGlide, 0.02 * kBestGlide) << what;
    EXPECT_NEAR(fit->minSink.value, kMinimumSink, 0.02) << what;
    // The band is ±1 standard error: small for clean glides, and never nothing.
    EXPECT_GT(fit->bestGlide.error, 0) << what;
    EXPECT_LT(fit->bestGlide.error, 0.02 * kBestGlide) << what;
    EXPECT_LT(fit->minSink.error, 0.02) << what;
}

TEST(LogPolar, GivesThePolarFlownFromGlides) {
    struct Case {
        const char* what;
        FlightLogMaker::Setup setup;
        AirspeedChoice choice;
        AirspeedSource source;
    };
    FlightLogMaker::Setup stillAir;
    FlightLogMaker::Setup windWithTas;
    windWithTas.windSpeed = 20;
    windWithTas.logTas = true;
    FlightLogMaker::Setup acrossMidnight;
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
        FlightLogMaker maker(c.setup);
        flyGlides(maker);
        const LogPolar result = logPolar(maker.bytes(), c.choice);
        EXPECT_EQ(result.glides, 8u) << c.what;
        EXPECT_EQ(result.source, c.source) << c.what;
        expectFlownPolar(result, c.what);
    }
}

TEST(LogPolar, TakesTheWindFromTheDriftOfCircles) {
    struct Case {
        double from;  // degrees
        AirspeedChoice choice;
    };
    const Case cases[] = {{270, AirspeedChoice::Wind},
                          {0, AirspeedChoice::Auto},
                          {45, AirspeedChoice::Wind},
                          {200, AirspeedChoice::Auto}};
    for (const Case& c : cases) {
        FlightLogMaker::Setup windy;
        windy.windSpeed = 20;
        windy.windFrom = c.from;
        FlightLogMaker maker(windy);
        flyGlides(maker, 6);
        const auto parsed = parseIgcFile(maker.bytes());
        const auto found = glidesOfLog(std::get<IgcLog>(parsed), c.choice);
        ASSERT_TRUE(std::holds_alternative<LogGlides>(found)) << c.from;
        const LogGlides& glides = std::get<LogGlides>(found);
        EXPECT_EQ(glides.source, AirspeedSource::Wind) << c.from;
        ASSERT_TRUE(glides.wind) << c.from;
        EXPECT_EQ(glides.wind->circles, 6u) << c.from;
        EXPECT_NEAR(glides.wind->speed(), 20, 1.5) << c.from;
        EXPECT_NEAR(std::remainder(glides.wind->from() - c.from, 360.0), 0, 5) << c.from;
        EXPECT_EQ(glides.glides.size(), 8u) << c.from;
        const auto polar = glidePolar(glides.glides);
        const auto* fit = std::get_if<WeightedFit>(&polar);
        ASSERT_TRUE(fit) << c.from;
        EXPECT_NEAR(fit->bestGlide.value, kBestGlide, 0.05 * kBestGlide) << c.from;
        EXPECT_NEAR(fit->minSink.value, kMinimumSink, 0.05 * kMinimumSink) << c.from;
    }
}

TEST(LogPolar, WindSpoilsTheGroundSpeed) {
    // The ground speed in a wind is no airspeed: the glides into it and
    // with it give speeds far off the polar, so the fit is no good match.
    FlightLogMaker::Setup windy;
    windy.windSpeed = 20;
    windy.windFrom = 0;  // into the wind and with it by turns
    FlightLogMaker maker(windy);
    flyGlides(maker);
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
    EXPECT_EQ(result.glides, 8u);
    const auto* fit = std::get_if<WeightedFit>(&result.polar);
    if (fit) {
        EXPECT_GT(std::fabs(fit->bestGlide.value - kBestGlide), 0.02 * kBestGlide);
    }
}

TEST(LogPolar, LeavesOutEngineRunsTowAndBadLines) {
    FlightLogMaker::Setup setup;
    setup.logEnl = true;
    FlightLogMaker maker(setup);
    flyGlides(maker);
    // Level and straight on the engine: it would pass for a glide of no sink.
    maker.turn(180, 12);
    maker.cruiseOnEngine(110, 120);
    maker.climb(100, 2, 120, true);
    maker.line("B1200xx");
    maker.line("B1201005206343N01000000EA00-0100558020");
    maker.turn(180, 12);
    maker.changeSpeed(100, 6);
    maker.glide(100, 60);
    const LogPolar result = logPolar(maker.bytes(), AirspeedChoice::Ground);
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

TEST(LogPolar, AsksForTasOnlyWhereItIsLogged) {
    FlightLogMaker maker({});
    maker.glide(100, 30);
    const auto parsed = parseIgcFile(maker.bytes());
    const auto tas = glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Tas);
    ASSERT_TRUE(std::holds_alternative<std::string>(tas));
    EXPECT_EQ(std::get<std::string>(tas), "has no logged airspeed (TAS or IAS)");
    const auto wind = glidesOfLog(std::get<IgcLog>(parsed), AirspeedChoice::Wind);
    ASSERT_TRUE(std::holds_alternative<std::string>(wind));
    EXPECT_EQ(std::get<std::string>(wind), "has no whole circle to tell the wind by");
}

}  // namespace
}  // namespace polar
