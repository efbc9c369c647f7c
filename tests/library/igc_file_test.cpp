/*
 * Tests the reading of IGC flight logs, where parseIgcFile turns the text into an IgcLog of header
 * fields and B-record fixes, or into an IgcProblem carrying a reason. readIgcFile does the same
 * starting from a path. logOf and reasonOf unwrap one alternative each, so a test can check either
 * side of the outcome with plain comparisons. The cases pin the fixed fix columns, I-record
 * extension columns, time carried past midnight, one fix per second, the skipped and out-of-order
 * counts, and the GNSS fallback. The last test passes a parsed log to trackOf to check the
 * airspeed and engine state it derives per fix.
 */
#include "library/igc_file.h"
#include "library/igc_track.h"

#include <gtest/gtest.h>

#include "support/special_files.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::TempDir;
using testing::writeBytes;

// A refusal is reported as a non-fatal failure and an empty log is returned, so the caller's later
// assertions fail on it instead of crashing. The returned reference may point into outcome, so
// callers copy it before a temporary outcome ends.
const IgcLog& logOf(const IgcOutcome& outcome) {
    if (const auto* problem = std::get_if<IgcProblem>(&outcome))
        ADD_FAILURE() << "refused: " << problem->reason;
    // Static so that the reference returned for a refusal outlives the call.
    static const IgcLog none;
    const auto* log = std::get_if<IgcLog>(&outcome);
    return log ? *log : none;
}

// Gives "(accepted)" for a parsed log, so a comparison against an expected reason fails with a
// readable value.
std::string reasonOf(const IgcOutcome& outcome) {
    const auto* problem = std::get_if<IgcProblem>(&outcome);
    return problem ? problem->reason : "(accepted)";
}

// A B line has fixed columns: time HHMMSS, latitude DDMMmmm with N or S, longitude DDDMMmmm with E
// or W, validity A or V, then five-digit pressure and GNSS altitudes. B-like text inside the L
// line and the G line do not become fixes.
TEST(IgcFile, ReadsHeadersAndTheBaseFix) {
    const IgcLog log =
        logOf(parseIgcFile("AXXXABC Recorder\r\n"
                           "HFDTE070524\r\n"
                           "HFGTYGLIDERTYPE:Club Trainer 15\r\n"
                           "HFGIDGLIDERID: D-1234 \r\n"
                           "LXXX a comment B1200005206343N\r\n"
                           "B1101355206343N00006198WA0058700558\r\n"
                           "B1101364512000S17030500EV-001200010\r\n"
                           "G1234ABCD\r\n"));
    EXPECT_EQ(log.recorder, "XXX");
    EXPECT_EQ(log.date, "070524");
    EXPECT_EQ(log.gliderType, "Club Trainer 15");
    // The blanks around the header value are trimmed.
    EXPECT_EQ(log.registration, "D-1234");
    EXPECT_FALSE(log.gnssAltitude);
    EXPECT_EQ(log.skippedLines, 0u);
    ASSERT_EQ(log.fixes.size(), 2u);
    const IgcFix& first = log.fixes[0];
    EXPECT_EQ(first.time, 11 * 3600 + 1 * 60 + 35);
    // 52 + 6.343 / 60 = 52.1057167.
    EXPECT_NEAR(first.latitude, 52.105716667, 1e-9);  // 52° 06.343'
    // 6.198 / 60 = 0.1033, made negative by W.
    EXPECT_NEAR(first.longitude, -0.1033, 1e-9);      // 0° 06.198' W
    EXPECT_TRUE(first.threeDimensional);
    EXPECT_EQ(first.altitude, 587);
    EXPECT_FALSE(first.trueAirspeed || first.indicatedAirspeed || first.engineNoise);
    const IgcFix& second = log.fixes[1];
    // 45 + 12.000 / 60 = 45.2, negative for S. The longitude is 170 + 30.500 / 60.
    EXPECT_NEAR(second.latitude, -45.2, 1e-9);  // 45° 12.000' S
    EXPECT_NEAR(second.longitude, 170.508333333, 1e-9);
    EXPECT_FALSE(second.threeDimensional);
    // The altitude is the pressure field "-0012", read with its minus sign, not the GNSS 10.
    EXPECT_EQ(second.altitude, -12);
}

// The date is taken either directly after HFDTE or after "DATE:" with its ",01" dropped. An HFDTE
// with nothing after it leaves the date empty, but the log is still accepted.
TEST(IgcFile, ReadsTheDateInBothForms) {
    EXPECT_EQ(
        logOf(parseIgcFile("HFDTEDATE:311224,01\nB1101355206343N00006198WA0058700558\n")).date,
        "311224");
    EXPECT_EQ(logOf(parseIgcFile("HFDTE\nB1101355206343N00006198WA0058700558\n")).date, "");
}

// Every pressure field is 00000, so the altitudes come from the GNSS field: 00557 gives 557.
TEST(IgcFile, TakesGnssAltitudeOnlyWhenEveryPressureAltitudeIsZero) {
    const IgcLog noSensor =
        logOf(parseIgcFile("B1000005206343N00006198WA0000000558\r\n"
                           "B1000015206343N00006198WA0000000557\r\n"));
    EXPECT_TRUE(noSensor.gnssAltitude);
    EXPECT_EQ(noSensor.fixes[1].altitude, 557);
    // A pressure altitude of 0 in a log that has others is a real one (sea level).
    const IgcLog seaLevel =
        logOf(parseIgcFile("B1000005206343N00006198WA0000000558\r\n"
                           "B1000015206343N00006198WA0000300557\r\n"));
    EXPECT_FALSE(seaLevel.gnssAltitude);
    EXPECT_EQ(seaLevel.fixes[0].altitude, 0);
    EXPECT_EQ(seaLevel.fixes[1].altitude, 3);
}

TEST(IgcFile, ReadsExtensionsByTheirColumns) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<double> tas, ias;
        std::optional<int> enl;
    };
    const std::string base = "B1101355206343N00006198WA0058700558";
    const Case cases[] = {
        {"three-digit TAS and ENL", "I023638TAS3941ENL\n" + base + "095012\n", 95, {}, 12},
        {"five-digit TAS carries decimals", "I013640TAS\n" + base + "12719\n", 127.19, {}, {}},
        {"IAS, and a code not read before it",
         "I033638FXA3941IAS4244ENL\n" + base + "123088999\n",
         {},
         88,
         999},
        {"a column past the line's end is missing",
         "I023638TAS3941ENL\n" + base + "095\n",
         95,
         {},
         {}},
        {"a column that is no number is missing", "I013638TAS\n" + base + "9x5\n", {}, {}, {}},
        {"no I record: bytes after the fix are no extension", base + "095\n", {}, {}, {}},
    };
    // Each case has exactly one fix, so an extension never costs the fix itself.
    for (const Case& c : cases) {
        const IgcLog log = logOf(parseIgcFile(c.bytes));
        ASSERT_EQ(log.fixes.size(), 1u) << c.what;
        EXPECT_EQ(log.fixes[0].trueAirspeed, c.tas) << c.what;
        EXPECT_EQ(log.fixes[0].indicatedAirspeed, c.ias) << c.what;
        EXPECT_EQ(log.fixes[0].engineNoise, c.enl) << c.what;
    }
}

// After 23:59:59 = 86399, the clock reading 00:00:00 is counted on as 86400 rather than restarting
// at 0.
TEST(IgcFile, CountsTimeOverMidnight) {
    const IgcLog log =
        logOf(parseIgcFile("B2359585206343N00006198WA0058700558\n"
                           "B2359595206343N00006198WA0058700558\n"
                           "B0000005206343N00006198WA0058700558\n"
                           "B0000025206343N00006198WA0058700558\n"));
    ASSERT_EQ(log.fixes.size(), 4u);
    EXPECT_EQ(log.fixes[1].time, 86399);
    EXPECT_EQ(log.fixes[2].time, 86400);
    EXPECT_EQ(log.fixes[3].time, 86402);
}

// A logger writing faster than once a second, or repeating a fix, gives
// fixes of one whole second: no time apart, they cannot be placed, and
// would break the turn and speed from one fix to the next. The first of the
// second is kept; the others are no malformed lines.
TEST(IgcFile, KeepsOneFixOfEachSecond) {
    // Altitudes 587 and 585 are kept, while 586 from the second 10:00:00 line is dropped.
    const IgcLog log =
        logOf(parseIgcFile("B1000005206343N00006198WA0058700558\n"
                           "B1000005206344N00006198WA0058600557\n"
                           "B1000015206345N00006198WA0058500556\n"
                           "B1000015206345N00006198WA0058500556\n"
                           "B1000025206346N00006198WA0058400555\n"));
    // Dropped repeats count neither as skipped nor as out of order.
    EXPECT_EQ(log.skippedLines, 0u);
    ASSERT_EQ(log.fixes.size(), 3u);
    EXPECT_EQ(log.fixes[0].altitude, 587);
    EXPECT_EQ(log.fixes[1].time, 36001);
    EXPECT_EQ(log.fixes[1].altitude, 585);
    EXPECT_EQ(log.fixes[2].time, 36002);
}

// Minutes of 60.343 are refused, while exactly 60.000 is read by the next test. The pressure field
// "00-87" is malformed.
TEST(IgcFile, SkipsAndCountsMalformedFixes) {
    const IgcLog log =
        logOf(parseIgcFile("B1000005206343N00006198WA0058700558\r\n"
                           "B1000015206343N00006198WA00587\r\n"       // short
                           "B1060025206343N00006198WA0058700558\r\n"  // minute 60
                           "B1000035260343N00006198WA0058700558\r\n"  // 60.343'
                           "B1000045206343X00006198WA0058700558\r\n"  // no N or S
                           "B1000055206343N00006198WX0058700558\r\n"  // validity
                           "B1000065206343N00006198WA00-8700558\r\n"  // altitude
                           "B0959595206343N00006198WA0058700558\r\n"  // back in time
                           "B1000075206343N00006198WA0058600557\r\n"
                           "B1000065206343N00006198WA0058600557\r\n"));  // back in time
    // A fix out of time order is no malformed line: it is counted apart.
    EXPECT_EQ(log.skippedLines, 6u);
    // 09:59:59 after 10:00:00 is not taken as the next day. 10:00:06 after 10:00:07 is also out of
    // order.
    EXPECT_EQ(log.outOfOrderLines, 2u);
    ASSERT_EQ(log.fixes.size(), 2u);
    EXPECT_EQ(log.fixes[1].time, 36007);
    // The first fix is 10:00:00, and the second is 10:00:07 at 586.
    EXPECT_EQ(log.fixes[1].altitude, 586);
}

// Some recorders write 60.000 minutes at a degree's edge: the next degree.
TEST(IgcFile, ReadsSixtyMinutesAsTheNextDegree) {
    // 52° 60.000' N = 53, 9° 60' E = 10, 51° 60' S = -52 and 179° 60' W = -180.
    const IgcLog log =
        logOf(parseIgcFile("B1000005260000N00960000EA0058700558\r\n"
                           "B1000015160000S17960000WA0058700558\r\n"));
    ASSERT_EQ(log.fixes.size(), 2u);
    EXPECT_EQ(log.skippedLines, 0u);
    EXPECT_DOUBLE_EQ(log.fixes[0].latitude, 53);
    EXPECT_DOUBLE_EQ(log.fixes[0].longitude, 10);
    EXPECT_DOUBLE_EQ(log.fixes[1].latitude, -52);
    EXPECT_DOUBLE_EQ(log.fixes[1].longitude, -180);
}

// A log without any B line and one whose B lines are all malformed get different reasons. The
// latter counts the lines, singular or plural.
TEST(IgcFile, RefusesALogWithoutAUsableFix) {
    EXPECT_EQ(reasonOf(parseIgcFile("")), "holds no fix (no B line)");
    EXPECT_EQ(reasonOf(parseIgcFile("AXXX\r\nHFDTE070524\r\nLXXX\r\n")),
              "holds no fix (no B line)");
    EXPECT_EQ(reasonOf(parseIgcFile("B1000\r\n")), "holds no usable fix (1 malformed B line)");
    EXPECT_EQ(reasonOf(parseIgcFile("B1000\r\nBxx\r\n")),
              "holds no usable fix (2 malformed B lines)");
}

// A missing path gives the system's error text, and a directory gives its own reason.
TEST(IgcFile, ReadsFilesWithinTheBound) {
    TempDir dir;
    writeBytes(dir / "a.igc", "B1000005206343N00006198WA0058700558\r\n");
    EXPECT_EQ(logOf(readIgcFile(dir / "a.igc")).fixes.size(), 1u);
    EXPECT_EQ(reasonOf(readIgcFile(dir / "missing.igc")), "No such file or directory");
    EXPECT_EQ(reasonOf(readIgcFile(dir.path())), "is not a regular file");
}

}  // namespace
}  // namespace polar

namespace polar {
namespace {

// IAS is in columns 36 to 38, ENL in 39 to 41 and TAS in 42 to 44. The first two fixes end before
// the TAS columns, and the third logs TAS 095 beside IAS 100. The pressure altitude is 3000.
TEST(IgcTrack, TakesTrueAirspeedAndTheEngineFromTheExtensions) {
    // IAS 100 km/h at a pressure altitude of 3000 m is 116.08 km/h true (ISA
    // density ratio 0.7421); TAS is taken as logged and before IAS.
    const IgcLog log =
        std::get<IgcLog>(parseIgcFile("I033638IAS3941ENL4244TAS\r\n"
                                      "B1000005206343N00006198WA0300003040100499\r\n"
                                      "B1000015206343N00006198WA0300003040100500\r\n"
                                      "B1000025206343N00006198WV0300003040100020095\r\n"));
    const std::vector<TrackFix> track = trackOf(log);
    ASSERT_EQ(track.size(), 3u);
    ASSERT_TRUE(track[0].airspeed);
    EXPECT_NEAR(*track[0].airspeed, 116.08, 0.01);
    EXPECT_FALSE(track[0].engineRunning);  // ENL 499
    EXPECT_TRUE(track[1].engineRunning);   // ENL 500
    EXPECT_EQ(track[2].airspeed, 95);
    EXPECT_FALSE(track[2].usable);  // no 3D fix
    // The V fix keeps its altitude and airspeed but is marked unusable.
    EXPECT_EQ(track[2].altitude, 3000);
}

}  // namespace
}  // namespace polar
