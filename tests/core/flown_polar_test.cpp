/*
 * Checks the test polar in km/h at 318 kg against sinks worked out by hand, both after converting
 * it to SI units and after moving it to other masses and bug levels. A FlownPolar holds the
 * quadratic's coefficients, the mass they belong to and, optionally, the three speeds of its
 * points. flownAt returns either a new FlownPolar or a NoMassMove reason, so each case first
 * checks which alternative came back before reading it. The last test checks the MacCready rows
 * and the speed conversions of the metric and knot unit settings.
 */
#include "core/flown_polar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/flight_units.h"

namespace polar {
namespace {

// The glide computers' usual test polar: 80/0.606, 120/0.99, 160/1.918 at
// 318 kg. By hand (km/h): s = -21.76, d = -128000, a = 0.00017,
// b = (-0.928 + 0.00017·11200) / -40 = -0.0244, c = 1.918 - 4.352 + 3.904 = 1.47.
const FlownPolar kTestPolar{{0.00017, -0.0244, 1.47}, 318, {{80, 120, 160}}};

// Reads the sink straight from the km/h coefficients, passing 1 as Vsink's third argument as the
// other tests do, so the expected values stay in km/h and m/s.
double sinkAtKmh(const FlownPolar& flown, double V) { return Vsink(flown.polar, V, 1); }

TEST(FlightPolar, TheOneConversionToSiUnits) {
    // a·3.6² = 0.0022032, b·3.6 = -0.08784; at 80 km/h = 22.2222 m/s the
    // sink is still 0.606 m/s.
    const FlightPolar si = flightPolar(kTestPolar.polar);
    EXPECT_NEAR(si.a, 0.0022032, 1e-12);
    EXPECT_NEAR(si.b, -0.08784, 1e-12);
    EXPECT_NEAR(si.c, 1.47, 1e-12);
    EXPECT_NEAR(sinkAt(si, 80 / 3.6), 0.606, 1e-9);
    // The highest point checks b's scaling as well as a's, since the bV term grows with speed as
    // the aV² term does.
    EXPECT_NEAR(sinkAt(si, 160 / 3.6), 1.918, 1e-9);
}

TEST(FlownPolar, MassBallastAndBugsMoveTheSinksByHand) {
    // 368 kg: k = sqrt(368/318) = 1.0757475; at 80 km/h
    // 0.00017/k·6400 - 1.952 + 1.47·k = 0.640739. Bugs 25 %: sinks · 4/3.
    struct Case {
        const char* what;
        std::optional<double> mass;
        double bugs;
        // An absent mass leaves the polar at its own 318 kg, so this is the mass the result must
        // carry in every case.
        double massAfter;
        std::array<double, 3> sinks;  // at 80, 120, 160 km/h
        double lowestPoint;           // km/h
    };
    // Ballast of 50 litres on 318 kg must match 368 kg exactly, and an explicit 318 kg must match
    // no mass at all. Mass and bugs combine: 0.640739 · 4/3 = 0.854319.
    const Case cases[] = {
        {"own mass", std::nullopt, 0, 318, {0.606, 0.99, 1.918}, 80},
        {"368 kg", 368, 0, 368, {0.640739, 0.928976, 1.722908}, 86.059801},
        {"318 + 50 litres",
         withBallast(318, 50),
         0,
         368,
         {0.640739, 0.928976, 1.722908},
         86.059801},
        {"bugs 25 %", std::nullopt, 25, 318, {0.808, 1.32, 2.557333}, 80},
        {"the own mass given", 318, 0, 318, {0.606, 0.99, 1.918}, 80},
        {"368 kg and bugs 25 %", 368, 25, 368, {0.854318, 1.238634, 2.297210}, 86.059801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto moved = flownAt(kTestPolar, c.mass, c.bugs);
        ASSERT_TRUE(std::holds_alternative<FlownPolar>(moved));
        const FlownPolar& flown = std::get<FlownPolar>(moved);
        EXPECT_DOUBLE_EQ(flown.mass, c.massAfter);
        EXPECT_NEAR(sinkAtKmh(flown, 80), c.sinks[0], 1e-6);
        EXPECT_NEAR(sinkAtKmh(flown, 120), c.sinks[1], 1e-6);
        EXPECT_NEAR(sinkAtKmh(flown, 160), c.sinks[2], 1e-6);
        // Bugs leave the speeds; a mass moves them by k.
        ASSERT_TRUE(flown.pointSpeeds);
        // The lowest point speed scales by k: 80 · 1.0757475 = 86.059801 km/h.
        EXPECT_NEAR((*flown.pointSpeeds)[0], c.lowestPoint, 1e-6);
    }
}

TEST(FlownPolar, MassesAndBugsItCannotTake) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        FlownPolar polar;
        std::optional<double> mass;
        double bugs;
        NoMassMove reason;
    };
    const FlownPolar weightless{kTestPolar.polar, 0, std::nullopt};
    // A mass of 1e-300 moved to 1e300 is a ratio of 1e600, which no double can hold, and the case
    // expects TooFarApart.
    const FlownPolar feather{kTestPolar.polar, 1e-300, std::nullopt};
    // A zero or negative mass is refused on either side, old or new. Bugs of 100 %, below zero,
    // infinite or NaN are all refused.
    const Case cases[] = {
        {"no weight", weightless, 368, 0, NoMassMove::MassNotAboveZero},
        {"a new mass of 0", kTestPolar, 0, 0, NoMassMove::MassNotAboveZero},
        {"a negative mass", kTestPolar, -10, 0, NoMassMove::MassNotAboveZero},
        {"masses too far apart", feather, 1e300, 0, NoMassMove::TooFarApart},
        {"bugs of 100 %", kTestPolar, std::nullopt, 100, NoMassMove::BugsUnusable},
        {"negative bugs", kTestPolar, std::nullopt, -1, NoMassMove::BugsUnusable},
        {"endless bugs", kTestPolar, std::nullopt, inf, NoMassMove::BugsUnusable},
        {"bugs no number", kTestPolar, std::nullopt, std::nan(""), NoMassMove::BugsUnusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto moved = flownAt(c.polar, c.mass, c.bugs);
        ASSERT_TRUE(std::holds_alternative<NoMassMove>(moved));
        EXPECT_EQ(std::get<NoMassMove>(moved), c.reason);
        // Every refusal reason must have a text that can be shown.
        EXPECT_FALSE(noMassMoveText(c.reason).empty());
    }
    // A polar without a weight still flies at its own mass.
    EXPECT_TRUE(std::holds_alternative<FlownPolar>(flownAt(weightless, std::nullopt, 0)));
}

TEST(FlightUnits, MacCreadyRowsAndConversions) {
    // Metric: 0.0 to 5.0 m/s by 0.5. Knots: 0 to 10 kt, 1 kt = 0.514444 m/s.
    const auto metric = macCreadySettings(kMetricUnits);
    ASSERT_EQ(metric.size(), 11u);
    EXPECT_EQ(metric.front(), 0.0);
    EXPECT_EQ(metric[3], 1.5);
    EXPECT_EQ(metric.back(), 5.0);
    const auto knots = macCreadySettings(kKnotUnits);
    ASSERT_EQ(knots.size(), 11u);
    EXPECT_EQ(knots.front(), 0.0);
    // The knot row is stored in m/s, so its second entry is 1 kt and its last is 10 kt · 0.514444.
    EXPECT_NEAR(knots[1], 0.5144444, 1e-7);
    EXPECT_NEAR(knots.back(), 5.1444444, 1e-7);

    // 25 m/s is 90 km/h and 48.596 kt; 2 m/s is 3.8877 kt.
    EXPECT_NEAR(speedIn(kMetricUnits, 25), 90, 1e-12);
    EXPECT_NEAR(speedIn(kKnotUnits, 25), 48.596112, 1e-6);
    EXPECT_EQ(verticalSpeedIn(kMetricUnits, 2), 2);
    EXPECT_NEAR(verticalSpeedIn(kKnotUnits, 2), 3.887689, 1e-6);
    // The conversion back: 4 kt · 0.514444 = 2.057778 m/s. Metric values pass through unchanged,
    // negative sinks included.
    EXPECT_NEAR(verticalSpeedFrom(kKnotUnits, 4), 2.057778, 1e-6);
    EXPECT_EQ(verticalSpeedFrom(kMetricUnits, -0.5), -0.5);

    EXPECT_EQ(unitsNamed("metric"), kMetricUnits);
    EXPECT_EQ(unitsNamed("knots"), kKnotUnits);
    // Names match only in exact case, and any unknown name gives nullopt rather than a default.
    EXPECT_EQ(unitsNamed("Knots"), std::nullopt);
    EXPECT_EQ(unitsNamed("imperial"), std::nullopt);
}

}  // namespace
}  // namespace polar
