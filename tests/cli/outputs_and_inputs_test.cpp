// An output is never one of the command's inputs: named the same, by
// another path, or through a hard or symbolic link, the run is refused with
// both named, and the folder stays exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "program_run.h"
#include "support/files.h"

namespace polar {
namespace {

using namespace testing;

// A polar file as CRLF lines, a name and then eight numbers; polarAs writes these bytes under any
// name, so a file ending in .svg, .pdf or .png can still be given as a polar.
const std::string kPolar = "Racer\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";
// Not a flight anyone flew: the check comes before the log is read.
const std::string kLog = "AXXX001\r\nHFDTE010125\r\nB1000004800000N01100000EA0100001000\r\n";
// Comma-separated pairs on CRLF lines, the input that --fit reads.
const std::string kPoints = "80,0.6\r\n100,0.7\r\n120,0.9\r\n140,1.2\r\n160,1.6\r\n";
// A glider list with a header row and one row for Racer, read through --glider-list.
const std::string kList =
    "Glider,Model,Wingarea,Reference Mass,Polar Coeffs\r\nRacer,Racer,10.5,350,"
    "-0.00150:0.1500:-4.40\r\n";

// One refused run: the files the folder starts with, the command line, and the two names the error
// message must quote.
struct Clash {
    const char* what;
    // Makes the files in the folder; the arguments then name them.
    std::function<void(const std::filesystem::path&)> make;
    std::vector<std::string> arguments;
    // Quoted as typed on the command line, not normalized: the --convert case expects "./x.pol"
    // here and "x.pol" as the input.
    const char* output;
    const char* input;
};

void polarAs(const std::filesystem::path& dir, const char* name) { writeBytes(dir / name, kPolar); }

// Each entry aims one mode's output at one of its own inputs; the last three reach the input
// through "..", a hard link or a symbolic link rather than the same spelling.
const Clash kClashes[] = {
    {"a chart named as its polar",
     [](const auto& d) { polarAs(d, "polar.svg"); },
     {"--chart", "polar.svg", "polar.svg"},
     "polar.svg",
     "polar.svg"},
    {"a speed card named as its polar",
     [](const auto& d) { polarAs(d, "p.pdf"); },
     {"--speed-card", "p.pdf", "p.pdf"},
     "p.pdf",
     "p.pdf"},
    {"a speed ring named as its polar",
     [](const auto& d) { polarAs(d, "r.svg"); },
     {"--speed-ring", "r.svg", "r.svg"},
     "r.svg",
     "r.svg"},
    {"a flight chart over the second polar",
     [](const auto& d) {
         polarAs(d, "a.pol");
         // The output clashes with the second polar, not the first, so the check has to look at
         // every input.
         polarAs(d, "b.png");
     },
     {"--flight-chart", "b.png", "a.pol", "b.png"},
     "b.png",
     "b.png"},
    {"a log polar's chart named as the log",
     [](const auto& d) { writeBytes(d / "flight.png", kLog); },
     {"--log-polar", "--chart", "flight.png", "flight.png"},
     "flight.png",
     "flight.png"},
    {"a fit's chart named as its points",
     [](const auto& d) { writeBytes(d / "points.svg", kPoints); },
     {"--fit", "--chart", "points.svg", "points.svg"},
     "points.svg",
     "points.svg"},
    {"a fit's polar file named as its points",
     [](const auto& d) { writeBytes(d / "points.pol", kPoints); },
     {"--fit", "--name", "P", "--weight", "300", "--area", "10", "--output", "points.pol",
      "points.pol"},
     "points.pol",
     "points.pol"},
    {"a converted file named as the one converted",
     [](const auto& d) { polarAs(d, "x.pol"); },
     {"--convert", "x.pol", "./x.pol"},
     "./x.pol",
     "x.pol"},
    {"a glider's polar file named as the list",
     [](const auto& d) { writeBytes(d / "list.pol", kList); },
     {"--glider", "Racer", "--glider-list", "list.pol", "--output", "list.pol"},
     "list.pol",
     "list.pol"},
    {"a chart by another path",
     [](const auto& d) {
         // The folder must exist before polarAs writes "sub/c.svg" into it.
         std::filesystem::create_directory(d / "sub");
         polarAs(d, "sub/c.svg");
     },
     {"--chart", "sub/../sub/c.svg", "sub/c.svg"},
     "sub/../sub/c.svg",
     "sub/c.svg"},
    {"a chart that is a hard link to its polar",
     [](const auto& d) {
         polarAs(d, "racer.pol");
         // The two names differ but share one file, so only a check by file identity can find the
         // clash.
         std::filesystem::create_hard_link(d / "racer.pol", d / "linked.svg");
     },
     {"--chart", "linked.svg", "racer.pol"},
     "linked.svg",
     "racer.pol"},
    {"a chart that is a symbolic link to its polar",
     [](const auto& d) {
         polarAs(d, "racer.pol");
         // The relative target is resolved against the link's own folder, which is the run's
         // folder.
         std::filesystem::create_symlink("racer.pol", d / "linked.svg");
     },
     {"--chart", "linked.svg", "racer.pol"},
     "linked.svg",
     "racer.pol"},
};

TEST(OutputsAndInputs, AnOutputThatIsAnInputIsRefusedAndNothingChanges) {
    for (const Clash& clash : kClashes) {
        SCOPED_TRACE(clash.what);
        // A fresh folder for each clash keeps one case's files out of the next.
        TempDir dir;
        clash.make(dir.path());
        // Taken after the files are made, so the last check shows that the refused run created,
        // removed or changed nothing.
        const auto before = folderContents(dir.path());
        // Exit code 2 and nothing on standard output are the expected result for every clash.
        const auto run = runProgram(clash.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("glimra: the output '") + clash.output + "' is the input '" +
                               clash.input + "': nothing was written\n");
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}

TEST(OutputsAndInputs, AnOutputBesideItsInputsIsWritten) {
    TempDir dir;
    polarAs(dir.path(), "racer.pol");
    // An existing file under the output's name that is not an input is replaced, not refused.
    polarAs(dir.path(), "chart.svg");  // an old chart's name, not an input
    const auto run = runProgram({"--chart", "chart.svg", "racer.pol"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The polar read as input is left byte for byte as written.
    EXPECT_EQ(readBytes(dir / "racer.pol"), kPolar);
    // chart.svg held polar bytes before the run; an XML start shows it was overwritten with the
    // chart.
    EXPECT_EQ(readBytes(dir / "chart.svg").substr(0, 5), "<?xml");
}

}  // namespace
}  // namespace polar
