// Every byte the batch modes print, pinned: the examples and a set of polar
// files that fail in each way a polar can (a missing file, a folder, too few
// lines, equal speeds, no wing loading, coefficients that overflow, a zero
// sink at a table speed and at V1, no speed to fly), with awkward names and
// numbers beside them, and --log-polar over flight logs of each airspeed. The expected standard
// output, standard error and exit status of each command are stored in
// tests/data/batch_outputs/expected, for the "." and the "," locale, and where the two streams
// share one pipe.
//
// When a change of the output is meant, scripts/remake-batch-outputs.sh
// makes the stored files again (it runs these tests with
// GLIMRA_REMAKE_EXPECTED=1, which writes what the program printed instead of
// comparing it) and shows what changed, for review before the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "support/files.h"
#include "support/flight_log_maker.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::fixture;
using testing::FlightLogMaker;
using testing::Output;
using testing::runProgram;
using testing::TempDir;

const char* const kRemakeHint =
    "If the change is meant, make the stored outputs again with "
    "scripts/remake-batch-outputs.sh BUILD_FOLDER and review their diff.";

// With GLIMRA_REMAKE_EXPECTED=1 the tests write the stored outputs instead of
// comparing with them.
bool remaking() {
    const char* value = std::getenv("GLIMRA_REMAKE_EXPECTED");
    return value != nullptr && std::string(value) == "1";
}

// Compares `got` with the stored file batch_outputs/expected/`name`, or
// writes it there when remaking.
void expectStored(const std::string& got, const std::string& name) {
    const std::string path = "batch_outputs/expected/" + name;
    if (remaking()) {
        testing::writeBytes(std::filesystem::path(GLIMRA_TEST_DATA) / path, got);
        return;
    }
    EXPECT_EQ(got, fixture(path)) << "differs from tests/data/" << path << ". " << kRemakeHint;
}

// In the order the list shows them; "Folder.pol" is a folder and
// "Missing.pol" is not there.
const std::vector<std::string> kFiles = {
    "Backward.pol",     "Comma name.pol",     "Decimal comma.pol", "E-Glider 2m.pol",
    "Equal speeds.pol", "Escape in name.pol", "Flat.pol",          "Folder.pol",
    "Huge weight.pol",  "Incomplete.pol",     "Latin.pol",         "Lone line feeds.pol",
    "Many digits.pol",  "Missing.pol",        "No area.pol",       "Open Class 26m.pol",
    "Overflow.pol",     "Racer 15m.pol",      "Tiny numbers.pol",  "Twin Trainer.pol",
    "UTF-8 mark.pol",   "Vintage Wood.pol",   "Zero at V1.pol",    "Zero sink.pol",
};

const std::vector<std::string> kExamples = {"E-Glider 2m.pol", "Open Class 26m.pol",
                                            "Racer 15m.pol", "Twin Trainer.pol",
                                            "Vintage Wood.pol"};

// A folder with every polar of kFiles.
class BatchOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : kFiles) {
            if (name == "Folder.pol") {
                std::filesystem::create_directory(dir_ / name);
            } else if (name != "Missing.pol") {
                const bool example =
                    std::find(kExamples.begin(), kExamples.end(), name) != kExamples.end();
                const std::filesystem::path from =
                    example
                        ? std::filesystem::path(GLIMRA_EXAMPLES) / name
                        : std::filesystem::path(GLIMRA_TEST_DATA) / "batch_outputs/polars" / name;
                std::filesystem::copy_file(from, dir_ / name);
            }
        }
    }

    TempDir dir_;
};

struct Case {
    const char* name;  // of the expected files
    std::vector<std::string> options;
    const char* file;  // nullptr: every file of kFiles
    int exitCode;
};

const Case kCases[] = {
    {"export-line", {"--export-line"}, nullptr, 1},
    {"summary", {"--summary"}, nullptr, 1},
    {"summary-csv", {"--summary", "--csv"}, nullptr, 1},
    {"summary-ballast", {"--summary", "--ballast", "120", "--bugs", "20"}, nullptr, 1},
    {"summary-csv-mass", {"--summary", "--csv", "--mass", "450"}, nullptr, 1},
    {"speed-to-fly", {"--speed-to-fly"}, nullptr, 1},
    {"speed-to-fly-csv", {"--speed-to-fly", "--csv"}, nullptr, 1},
    {"speed-to-fly-csv-knots",
     {"--speed-to-fly", "--csv", "--units", "knots", "--mass", "400", "--bugs", "10", "--airmass",
      "0.5"},
     nullptr,
     1},
    {"speed-to-fly-ballast",
     {"--speed-to-fly", "--ballast", "80", "--bugs", "5", "--airmass", "-0.5"},
     nullptr,
     1},
    {"table", {"--table"}, "Racer 15m.pol", 0},
    {"table-wing-loading", {"--table", "--wing-loading", "40"}, "Racer 15m.pol", 0},
    {"table-mass", {"--table", "--mass", "500"}, "Latin.pol", 0},
    {"table-decimal-comma", {"--table", "--wing-loading", "33,3"}, "Many digits.pol", 0},
    {"table-tiny", {"--table"}, "Tiny numbers.pol", 0},
    {"table-huge", {"--table"}, "Huge weight.pol", 0},
    {"table-zero-sink", {"--table"}, "Zero sink.pol", 1},
    {"table-missing", {"--table"}, "Missing.pol", 1},
};

std::vector<std::string> argumentsOf(const Case& c) {
    std::vector<std::string> arguments = c.options;
    if (c.file) {
        arguments.push_back(c.file);
    } else {
        arguments.insert(arguments.end(), kFiles.begin(), kFiles.end());
    }
    return arguments;
}

TEST_F(BatchOutputs, EveryByteMessageAndExitStatusAsStored) {
    for (const Case& c : kCases) {
        for (const auto& [locale, separator] :
             {std::pair<const char*, const char*>{"C.UTF-8", "dot"}, {"de_DE.UTF-8", "comma"}}) {
            SCOPED_TRACE(std::string(c.name) + " in " + locale);
            const auto run = runProgram(argumentsOf(c), dir_.path(), locale);
            const std::string expected = std::string(c.name) + "." + separator;
            EXPECT_EQ(run.exitCode, c.exitCode);
            expectStored(run.out, expected + ".out");
            expectStored(run.err, expected + ".err");
        }
    }
}

// Three flight logs for --log-polar, beside the polars: logged TAS and
// engine noise in a wind, with an engine run at the end; circles in a wind
// and two broken B lines; and a flight without a glider type over midnight,
// in still air without circles.
void writeFlightLogs(const std::filesystem::path& folder) {
    FlightLogMaker::Setup tas;
    tas.windSpeed = 15;
    tas.windFrom = 240;
    tas.logTas = true;
    tas.logEnl = true;
    FlightLogMaker withTas(tas);
    testing::flyGlides(withTas, 4);
    withTas.cruiseOnEngine(100, 60);
    testing::writeBytes(folder / "Club TAS.igc", withTas.bytes());

    FlightLogMaker::Setup circling;
    circling.windSpeed = 25;
    circling.windFrom = 200;
    circling.start = 13 * 3600;
    circling.gliderType = "Open Racer";
    FlightLogMaker windy(circling);
    windy.line("B12345");
    testing::flyGlides(windy, 6);
    windy.line("B1300005200000N01000000EX0030000340");
    testing::writeBytes(folder / "Windy circles.igc", windy.bytes());

    FlightLogMaker::Setup night;
    night.start = 23 * 3600 + 50 * 60;
    night.gliderType = "";
    FlightLogMaker still(night);
    testing::flyGlides(still);
    testing::writeBytes(folder / "Still ground.igc", still.bytes());
}

TEST_F(BatchOutputs, LogPolarGlidesFitAndProblemsAsStored) {
    writeFlightLogs(dir_.path());
    const std::vector<std::string> logs = {"Club TAS.igc", "Windy circles.igc", "Still ground.igc"};
    const Case cases[] = {
        {"log-polar", {"--log-polar"}, nullptr, 0},
        {"log-polar-csv", {"--log-polar", "--csv"}, nullptr, 0},
        // The ground speed in a wind cannot show a polar: what the glides show instead.
        {"log-polar-ground", {"--log-polar", "--airspeed", "ground"}, nullptr, 1},
        // The still flight has no circle, and one log is missing.
        {"log-polar-wind", {"--log-polar", "--airspeed", "wind"}, "Missing.igc", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), logs.begin(), logs.end());
        // A missing log stands after the first.
        if (c.file)
            arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(c.options.size() + 1),
                             c.file);
        for (const auto& [locale, separator] :
             {std::pair<const char*, const char*>{"C.UTF-8", "dot"}, {"de_DE.UTF-8", "comma"}}) {
            SCOPED_TRACE(std::string(c.name) + " in " + locale);
            const auto run = runProgram(arguments, dir_.path(), locale);
            const std::string expected = std::string(c.name) + "." + separator;
            EXPECT_EQ(run.exitCode, c.exitCode);
            expectStored(run.out, expected + ".out");
            expectStored(run.err, expected + ".err");
        }
    }
}

TEST_F(BatchOutputs, ResultsAndProblemsInterleavedAsStored) {
    // Each problem line stands after the results of the files before it.
    for (const char* name : {"export-line", "speed-to-fly", "speed-to-fly-csv", "summary"}) {
        SCOPED_TRACE(name);
        const Case& c = *std::find_if(std::begin(kCases), std::end(kCases), [name](const Case& k) {
            return k.name == std::string(name);
        });
        const auto run =
            runProgram(argumentsOf(c), dir_.path(), "C.UTF-8", {Output::To::Errors, {}});
        EXPECT_EQ(run.exitCode, 1);
        expectStored(run.err, std::string(name) + ".both");
    }
}

TEST_F(BatchOutputs, ALongListKeepsEveryProblemInItsPlace) {
    // Far more than one piece of output (55 bytes a line): the problem with
    // the 1,501st file stands after the 1,500 lines before it, and a
    // closed output is still told once, however much was held.
    const std::string line = "Racer 15m,-.000134, .0211,-1.41,525,10.5,43.4@100\r\n";
    std::vector<std::string> arguments{"--export-line"};
    for (int i = 0; i < 3000; ++i) arguments.push_back(i == 1500 ? "Missing.pol" : "Racer 15m.pol");
    std::string expected;
    for (int i = 0; i < 1500; ++i) expected += line;
    expected += "glimra: Missing.pol: No such file or directory\n";
    for (int i = 0; i < 1499; ++i) expected += line;
    const auto run = runProgram(arguments, dir_.path(), "C.UTF-8", {Output::To::Errors, {}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, expected);

    const auto closed = runProgram(arguments, dir_.path(), "C.UTF-8", {Output::To::ClosedPipe, {}});
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_EQ(closed.err, "glimra: write error: Broken pipe\n");
}

}  // namespace
}  // namespace polar
