// --import makes a polar file only from what is a polar, under a name that
// can never move the file's lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_run.h"

namespace polar {
namespace {

using namespace testing;

// The nine fields as the polar file keeps them: the first becomes the weight and the last the wing
// area, the three speed and sink pairs keep their order with each sink's sign dropped, and the
// second field does not reach the file.
const std::string kNumbers = "325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n";
// What the polar file holds of kNumbers: each number in its shortest form.
const std::string kPolarLines = "\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.1\r\n325\r\n10.5\r\n";

TEST(ImportChecks, ALineBreakInTheNameNeverShiftsTheFile) {
    const struct {
        std::string stem;
        std::string model;
    } cases[] = {
        {"new\nline", "new line"},
        {"cr\rlf\r\n", "cr lf  "},
        {"esc\x1b[1mape", "esc [1mape"},
    };
    // Each control byte of the stem becomes one space in the model name, so the seven bytes of
    // "cr\rlf\r\n" give the seven of "cr lf  ", while the file names keep the bytes as given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TempDir dir;
        writeBytes(dir / (c.stem + ".plr"), kNumbers);
        const auto run = runProgram({"--import", c.stem + ".plr"}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.stem + ".pol\n");  // results keep their bytes
        // The model line is the file's first, so a line break left in it would push every speed,
        // sink, weight and area one line down.
        EXPECT_EQ(readBytes(dir / (c.stem + ".pol")), c.model + kPolarLines);

        // The file made reads back as the same polar.
        const auto summary = runProgram({"--summary", "--csv", c.stem + ".pol"}, dir.path());
        EXPECT_EQ(summary.exitCode, 0) << summary.err;
        // 30.95 is 325 / 10.5 = 30.952 rounded to two places, so the written weight and area read
        // back as the imported ones.
        EXPECT_NE(summary.out.find("\r\n" + c.model + ",30.95,-.00011389,.01430556,-.985,"),
                  std::string::npos)
            << summary.out;
    }
}

TEST(ImportChecks, RefusesWhatIsNoPolarAndSaysWhy) {
    const struct {
        std::string plr;
        std::string reason;
    } cases[] = {
        {"0,100,90,-0.62,130,-1.05,180,-2.10,10.5\n", "mass 0 is not above 0"},
        {"-325,100,90,-0.62,130,-1.05,180,-2.10,10.5\n", "mass -325 is not above 0"},
        {"1e999,100,90,-0.62,130,-1.05,180,-2.10,10.5\n", "'1e999' is too large a number"},
        {"325,100,90,-0.62,130,-1.05,180,-2.10,1E400\n", "'1E400' is too large a number"},
        {"325,100,90,-0.62,130,-1.05,1e500,-2.10,10.5\n", "'1e500' is too large a number"},
        {"325,100,90,-0.62,90.0,-1.05,180,-2.10,10.5\n", "the three speeds must differ"},
        {"325,100,90,-0.62,130,-1.05,180,2.10,10.5\n", "sink rate 2.10 is not negative"},
        {"325,100,-90,-0.62,130,-1.05,180,-2.10,10.5\n", "speed -90 is not above 0"},
        {"325,100,90,-0.62,130,-1.05,180,-2.10,0\n", "wing area 0 is not above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TempDir dir;
        writeBytes(dir / "Glider.plr", c.plr);
        const auto run = runProgram({"--import", "Glider.plr"}, dir.path());
        // Each refusal exits with 1, prints nothing on standard output and puts the input's name
        // before the reason on standard error.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "glimra: Glider.plr: " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
        // Only Glider.plr is left: neither the polar file nor any temporary file of it exists.
        EXPECT_EQ(entryCount(dir.path()), 1u);
    }
}

TEST(ImportChecks, TakesWhatGlideComputersAndEditorsWrite) {
    const struct {
        const char* what;
        std::string stem;
        std::string plr;
    } cases[] = {
        {"a byte-order mark", "Glider", "\xEF\xBB\xBF* Glider\r\n" + kNumbers},
        {"a comment naming the model, no ballast", "Glider",
         "* Glider\r\n325,0,90,-0.62,130,-1.05,180,-2.10,10.5\r\n"},
        {"a 240-character name", std::string(240, 'L'), kNumbers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeBytes(dir / (c.stem + ".plr"), c.plr);
        const auto run = runProgram({"--import", c.stem + ".plr"}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.stem + ".pol\n");
        // Neither the byte-order mark nor the comment line reaches the file, and a second field of
        // 0 gives the same file as the 100 of kNumbers.
        EXPECT_EQ(readBytes(dir / (c.stem + ".pol")), c.stem + kPolarLines);
        EXPECT_EQ(entryCount(dir.path()), 2u);  // no temporary left behind
    }
}

TEST(ImportChecks, WritesNoPolarFileThatTheProgramWouldRefuse) {
    const struct {
        std::string plr;
        std::string reason;
    } cases[] = {
        {"525,0,100,-0.64,150,-1.26,200,-2.55,1e-320\n",
         "the wing loading cannot be computed from its weight and wing area"},
        {"1e308,0,100,-0.64,150,-1.26,200,-2.55,1e-300\n",
         "the wing loading cannot be computed from its weight and wing area"},
        {"525,0,95,-1e-10,150,-1.26,200,-2.55,10.5\n",
         "the sink rate at V1 (95 km/h) is 0: no glide ratio"},
        {"1e-310,0,100,-0.64,150,-1.26,200,-2.55,1e-310\n", "the weight is not a number above 0"},
    };
    // These inputs pass the import's own checks, but each polar file made of them would be refused
    // when read, so the message names the file not written and the reason the program would give.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plr);
        TempDir dir;
        writeBytes(dir / "Glider.plr", c.plr);
        const auto run = runProgram({"--import", "Glider.plr"}, dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  "glimra: Glider.plr: Glider.pol was not written, as the program would "
                  "refuse it: " +
                      c.reason + "\n");
        EXPECT_EQ(run.out, "");
        // As with the refused inputs, only the .plr stays.
        EXPECT_EQ(entryCount(dir.path()), 1u);
    }
}

TEST(ImportChecks, WritesNumbersInTheirShortestForm) {
    TempDir dir;
    // Exponents, trailing zeros and signs go: 3.3e2 is written 330, 9.0E1 90, -0.620 0.62, -2.10
    // 2.1 and 10.50 10.5.
    writeBytes(dir / "Glider.plr", "3.3e2,0,9.0E1,-0.620,130,-1.05,180,-2.10,10.50\n");
    const auto run = runProgram({"--import", "Glider.plr"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readBytes(dir / "Glider.pol"),
              "Glider\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.1\r\n330\r\n10.5\r\n");
    // The export line copies the weight and area texts.
    const auto line = runProgram({"--export-line", "Glider.pol"}, dir.path());
    EXPECT_EQ(line.exitCode, 0) << line.err;
    // The export line thus carries 330 and 10.5, the polar file's texts, not the import's 3.3e2
    // and 10.50.
    EXPECT_NE(line.out.find(",330,10.5,"), std::string::npos) << line.out;
}

}  // namespace
}  // namespace polar
