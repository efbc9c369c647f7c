// The glides of many logs worked on several threads: each log's outcome in
// the place of its file, the same on any number of threads.
#include "library/log_glides.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/flight_log_maker.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::FlightLogMaker;

// A flight of `glides` straight glides of a minute at rising speeds after a
// tow, in still air without circles, under the glider type `type`.
std::string logOfGlides(int glides, const std::string& type) {
    FlightLogMaker::Setup setup;
    setup.gliderType = type;
    FlightLogMaker log(setup);
    log.stand(30);
    log.climb(120, 3, 300);
    for (int i = 0; i < glides; ++i) {
        log.turn(180, 12);
        log.changeSpeed(80 + 10 * i, 10);
        log.glide(80 + 10 * i, 60);
    }
    return log.bytes();
}

// What one file is to give.
struct Expected {
    const char* file;
    std::string problem;  // of reading, or of the glides; empty: glides found
    std::string gliderType;
    std::size_t skippedLines;
    std::size_t glides;
};

TEST(LogGlides, GivesEachLogsOutcomeInTheFilesOrderOnAnyNumberOfThreads) {
    const testing::TempDir dir;
    testing::writeBytes(dir / "three.igc", logOfGlides(3, "Three"));
    testing::writeBytes(dir / "empty.igc", "AXXX\r\nHFDTE070524\r\n");
    testing::writeBytes(dir / "five.igc", logOfGlides(5, "Five"));
    testing::writeBytes(dir / "broken.igc", "B1000xx\r\n" + logOfGlides(1, "One") + "B12345\r\n");
    testing::writeBytes(dir / "none.igc", logOfGlides(0, "None"));
    const Expected expected[] = {
        {"five.igc", "", "Five", 0, 5},   {"missing.igc", "No such file or directory", "", 0, 0},
        {"three.igc", "", "Three", 0, 3}, {"empty.igc", "holds no fix (no B line)", "", 0, 0},
        {"broken.igc", "", "One", 2, 1},  {"none.igc", "", "None", 0, 0},
        {"five.igc", "", "Five", 0, 5},
    };
    std::vector<std::string> files;
    for (const Expected& e : expected) files.push_back((dir / e.file).string());

    std::vector<LogOutcome> oneThread;
    // No thread asked for still works on one; more than there are files use one a file.
    for (const unsigned threads : {1U, 0U, 2U, 3U, 16U}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        const std::vector<LogOutcome> outcomes = glidesOfLogs(files, AirspeedChoice::Auto, threads);
        ASSERT_EQ(outcomes.size(), files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.file);
            if (const auto* problem = std::get_if<IgcProblem>(&outcomes[i])) {
                EXPECT_EQ(problem->reason, e.problem);
                continue;
            }
            const ReadLog& log = std::get<ReadLog>(outcomes[i]);
            EXPECT_EQ(e.problem, "");
            EXPECT_EQ(log.gliderType, e.gliderType);
            EXPECT_EQ(log.skippedLines, e.skippedLines);
            const auto& found = std::get<LogGlides>(log.glides);
            EXPECT_EQ(found.source, AirspeedSource::Ground);
            EXPECT_EQ(found.glides.size(), e.glides);
        }
        if (threads == 1) {
            oneThread = outcomes;
            continue;
        }
        // Every figure as on one thread.
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto* log = std::get_if<ReadLog>(&outcomes[i]);
            if (!log) continue;
            const auto& glides = std::get<LogGlides>(log->glides).glides;
            const auto& alone = std::get<LogGlides>(std::get<ReadLog>(oneThread[i]).glides).glides;
            ASSERT_EQ(glides.size(), alone.size());
            for (std::size_t g = 0; g < glides.size(); ++g) {
                EXPECT_EQ(glides[g].start, alone[g].start);
                EXPECT_EQ(glides[g].speed, alone[g].speed);
                EXPECT_EQ(glides[g].sink, alone[g].sink);
            }
        }
    }
}

TEST(LogGlides, GivesTheReasonOfALogWithoutGlidesOfTheAirspeedAsked) {
    const testing::TempDir dir;
    testing::writeBytes(dir / "still.igc", logOfGlides(2, "Still"));
    const std::vector<std::string> files = {(dir / "still.igc").string(),
                                            (dir / "still.igc").string()};
    const std::pair<AirspeedChoice, std::string> cases[] = {
        {AirspeedChoice::Tas, "has no logged airspeed (TAS or IAS)"},
        {AirspeedChoice::Wind, "has no whole circle to tell the wind by"},
    };
    for (const auto& [choice, reason] : cases) {
        for (const LogOutcome& outcome : glidesOfLogs(files, choice, 2)) {
            const ReadLog& log = std::get<ReadLog>(outcome);
            EXPECT_EQ(log.gliderType, "Still");
            ASSERT_TRUE(std::holds_alternative<std::string>(log.glides));
            EXPECT_EQ(std::get<std::string>(log.glides), reason);
        }
    }
}

}  // namespace
}  // namespace polar
