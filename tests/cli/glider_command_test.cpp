// --gliders, --glider and --export-abc run as a process: the listing, the
// check and the polar files of a small glider list written here, and the
// list the program ships.
#include <gtest/gtest.h>

#include "program_run.h"
#include "support/files.h"

namespace polar {
namespace {

using namespace testing;

// Three rows cover three cases. JS3 15m is a complete entry with its handicap given for both
// years. Mü 31 has no polar and no reference mass, and its handicap is given for one year only.
// Kite 2 has quoted fields holding commas and doubled quotes, and its wing loading is 100 / 10 =
// 10 kg/m², which lies below the accepted range. Kite 2 reuses JS3's coefficients, so both show
// the same glide figures.
const std::string kList =
    "ID,Glider,Model,Manufacturer,Competition Class,Kind,Wingarea,Empty Weight,Reference "
    "Mass,MTOW,Min Speed,Polar Coeffs,Double Seater,Exclude "
    "Live,Vintage,Self-Launcher,2024,2025\r\n"
    "2,JS3 15m,JS3 15m,Jonker Sailplanes,15,GL,8.75,300,450,525,80.00,"
    "-0.0012700:0.0666000:-1.4700000,,,,,116,116\r\n"
    "13,Mü 31,Mü 31,Akaflieg München,15,GL,9.0,240.0,,500.0,,,,,,,114,\r\n"
    "7,\"Kite, \"\"Mk 2\"\"\",Kite 2,\"Sky, Ltd\",Club,GL,10,,100,300,,"
    "-0.0012700:0.0666000:-1.4700000,,,,,,108\r\n";

// Each test gets a fresh temporary directory with list.csv already written. The program runs
// inside that directory, so the relative name "list.csv" resolves to this file.
struct ListFolder {
    ListFolder() { writeBytes(dir / "list.csv", kList); }
    TempDir dir;
};

// Mü 31 has no polar, so its performance columns stay blank and its note reads "no polar". Kite 2,
// the entry the check flags, is listed but marked suspect.
TEST(GliderCommand, ListsTheEntriesAsText) {
    ListFolder folder;
    const auto run = runProgram({"--gliders", "--glider-list", "list.csv"}, folder.dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Model    Class   kg    m²  MTOW kg  Best L/D  at km/h  Min sink m/s  at km/h  "
              "Handicap  Note\n"
              "JS3 15m  15     450  8.75      525      50.5    122.5         0.597     94.4       "
              "116\n"
              "Mü 31    15             9      500                                                 "
              "114  no polar\n"
              "Kite 2   Club   100    10      300      50.5    122.5         0.597     94.4       "
              "108  suspect\n");
}

// Matching ignores case and blanks and also looks at the maker: "SKY,L" finds "Sky, Ltd" and
// "js315" finds "JS3 15m". In CSV output Kite 2's name is quoted again with its quotes doubled,
// and a search that matches nothing still prints the header and exits 0.
TEST(GliderCommand, ListsTheMatchingEntriesAsCsv) {
    ListFolder folder;
    struct Case {
        std::vector<std::string> words;
        std::string rows;
    };
    const Case cases[] = {
        {{"m\xC3\xBC", "31"}, "Mü 31,Mü 31,Akaflieg München,15,,9,500,,,,,114\r\n"},
        {{"SKY,L"},
         "\"Kite, \"\"Mk 2\"\"\",Kite 2,\"Sky, "
         "Ltd\",Club,100,10,300,50.5,122.5,0.597,94.4,108\r\n"},
        {{"js315"},
         "JS3 15m,JS3 15m,Jonker Sailplanes,15,450,8.75,525,50.5,122.5,0.597,94.4,116\r\n"},
        {{"nothing like it"}, ""},
    };
    // The arguments are rebuilt for each case, and a failing expectation prints the case's first
    // word to show which case it was.
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--gliders", "--csv", "--glider-list", "list.csv"};
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        const auto run = runProgram(arguments, folder.dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out,
                  "name,model,maker,class,reference_mass,wing_area,mtow,best_glide,"
                  "best_glide_speed,min_sink,min_sink_speed,handicap\r\n" +
                      c.rows)
            << c.words.front();
    }
}

// Only Kite 2 is reported, while Mü 31's missing polar and reference mass raise nothing. Findings
// do not change the exit code.
TEST(GliderCommand, ChecksTheList) {
    ListFolder folder;
    const auto run =
        runProgram({"--gliders", "--check", "--glider-list", "list.csv"}, folder.dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Kite 2: wing loading 10.0 kg/m² outside 15 to 70 kg/m²\n");
}

// The hyphen in "js-3" is ignored when matching. The standard output carries only the written
// file's name, and the chosen entry is named on the error stream. The written file starts with the
// entry's model name.
TEST(GliderCommand, FindsATypeAsARecorderWritesItAndSaysWhichEntry) {
    ListFolder folder;
    const auto run =
        runProgram({"--glider", "js-3", "--output", "JS3.pol", "--glider-list", "list.csv"},
                   folder.dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "JS3.pol\n");
    EXPECT_EQ(run.err, "glimra: js-3: note: the glider list's JS3 15m\n");
    EXPECT_EQ(readBytes(folder.dir / "JS3.pol").substr(0, 9), "JS3 15m\r\n");
}

// The added row has a wing loading of 450 / 10 = 45 kg/m², which is inside the range, so its only
// reason is the reference mass above MTOW. Reasons come out in list order.
TEST(GliderCommand, ChecksTheListAsCsv) {
    ListFolder folder;
    writeBytes(folder.dir / "list.csv",
               kList + "9,Heavy,Heavy,M,15,GL,10,300,450,440,,-0.00127:0.0666:-1.47,,,,,,\r\n");
    const auto run = runProgram({"--gliders", "--check", "--csv", "--glider-list", "list.csv"},
                                folder.dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "model,reason\r\n"
              "Kite 2,wing loading 10.0 kg/m² outside 15 to 70 kg/m²\r\n"
              "Heavy,reference mass 450 kg above its MTOW of 440 kg\r\n");
}

// The file holds the name, three speeds in km/h, three sinks in m/s, the mass and the wing area,
// one per CRLF line. The coefficients use m/s. For example, 122 km/h is 33.889 m/s, and
// −0.00127·33.889² + 0.0666·33.889 − 1.47 = −0.6715, which is written as a sink of 0.6715.
TEST(GliderCommand, WritesAnEntrysPolarFileOnce) {
    ListFolder folder;
    const auto run =
        runProgram({"--glider", "js3 15M", "--output", "JS3.pol", "--glider-list", "list.csv"},
                   folder.dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "JS3.pol\n");
    const std::string written =
        "JS3 15m\r\n122\r\n189.5\r\n257\r\n0.6715\r\n1.4832\r\n3.1879\r\n450\r\n8.75\r\n";
    EXPECT_EQ(readBytes(folder.dir / "JS3.pol"), written);

    // An existing file at the output path makes the run fail with exit 1 and leaves the file's
    // bytes untouched.
    writeBytes(folder.dir / "Mine.pol", "mine\r\n");
    const auto again =
        runProgram({"--glider", "JS3 15m", "--output", "Mine.pol", "--glider-list", "list.csv"},
                   folder.dir.path());
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err, "glimra: JS3 15m: Mine.pol exists already\n");
    EXPECT_EQ(readBytes(folder.dir / "Mine.pol"), "mine\r\n");
}

// Lookup and file failures exit with 1, while argument mistakes exit with 2 and add the --help
// hint. In no case is M.pol created.
TEST(GliderCommand, SaysWhyThereIsNoPolarFile) {
    ListFolder folder;
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{"--glider", "Mü 31", "--output", "M.pol", "--glider-list", "list.csv"},
         1,
         "glimra: Mü 31: has no polar in the glider list\n"},
        {{"--glider", "JS4", "--output", "M.pol", "--glider-list", "list.csv"},
         1,
         "glimra: JS4: no such model in the glider list\n"},
        {{"--glider", "JS3 15m", "--output", "M.pol", "--glider-list", "none.csv"},
         1,
         "glimra: none.csv: No such file or directory\n"},
        {{"--glider", "JS3 15m", "--output", "M.plr"},
         2,
         "glimra: the output 'M.plr' must be a file name ending in .pol\n"
         "Try 'glimra --help' for more information.\n"},
        {{"--glider", "JS3 15m"},
         2,
         "glimra: --glider needs --output FILE.pol\n"
         "Try 'glimra --help' for more information.\n"},
        {{"--summary", "--glider-list", "list.csv", "a.pol"},
         2,
         "glimra: --glider-list belongs to --gliders and --glider\n"
         "Try 'glimra --help' for more information.\n"},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, folder.dir.path());
        // The first two arguments identify a case, because each case differs in them or in what
        // follows.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front() << " " << c.arguments[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "M.pol"));
}

TEST(GliderCommand, NeverWritesAPolarFileTheProgramWouldRefuse) {
    TempDir dir;
    // Coefficients of a size no glider has: the points made from them lie at
    // 4, 4.02e+150 and 8.05e+150 km/h.
    writeBytes(dir / "list.csv",
               "Glider,Model,Wingarea,Reference Mass,Polar Coeffs\r\n"
               "Tiny,Tiny,10,300,-1e-300:1e-300:-1e-300\r\n");
    // The points are checked as the program would check a polar file it reads. A failure gives
    // exit 1 and leaves no file behind.
    const auto run = runProgram(
        {"--glider", "Tiny", "--output", "Tiny.pol", "--glider-list", "list.csv"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "glimra: Tiny: Tiny.pol was not written, as the program would refuse it: the three "
              "points give no polar: its coefficients are too large\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Tiny.pol"));
}

TEST(GliderCommand, ControlCharactersOfTheListAreBlanksInEveryOutput) {
    TempDir dir;
    // An escape sequence, a bell, a NUL, a C1 control (U+0085) and a tab in
    // names; a wing area so small that the wing loading is 4.5e+302 kg/m².
    writeBytes(dir / "list.csv",
               std::string("Glider,Model,Manufacturer,Wingarea,Reference Mass,Polar Coeffs\r\n"
                           "Red,Red\x1b[31m\x07X,Sky\xc2\x85"
                           "Co,8.75,450,"
                           "-0.00127:0.0666:-1.47\r\n"
                           "Nul,Nul") +
                   '\0' + "Name,A\tB,1e-300,450,-0.00127:0.0666:-1.47\r\n");
    const auto csv = runProgram({"--gliders", "--csv", "--glider-list", "list.csv"}, dir.path());
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // Each control, including the two-byte C1 one, becomes a single blank. The printable "[31m"
    // after the escape byte stays.
    EXPECT_NE(csv.out.find("\r\nRed,Red [31m X,Sky Co,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\r\nNul,Nul Name,A B,"), std::string::npos) << csv.out;

    const auto text = runProgram({"--gliders", "--glider-list", "list.csv"}, dir.path());
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("\nRed [31m X "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nNul Name "), std::string::npos) << text.out;

    // A number beyond 1e15 in a note is written with an exponent.
    const auto check =
        runProgram({"--gliders", "--check", "--glider-list", "list.csv"}, dir.path());
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out, "Nul Name: wing loading 4.5e+302 kg/m² outside 15 to 70 kg/m²\n");
    // No output of any of the three runs may keep any of the single-byte controls.
    for (const auto* run : {&csv, &text, &check})
        for (const char control : {'\x1b', '\x07', '\0', '\t'})
            EXPECT_EQ(run->out.find(control), std::string::npos);
}

TEST(GliderCommand, ReadsTheShippedList) {
    TempDir dir;
    // Without --glider-list the program reads the list it ships. The search matches the model
    // column, while the name column differs.
    const auto run = runProgram({"--gliders", "--csv", "JS3 TJ 18m"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Best glide at √(2.2062826 / 0.0018425) m/s = 124.57 km/h: 57.2.
    EXPECT_EQ(
        run.out,
        "name,model,maker,class,reference_mass,wing_area,mtow,best_glide,best_glide_speed,"
        "min_sink,min_sink_speed,handicap\r\n"
        "JS3 18m,JS3 TJ 18m,Jonker Sailplanes,18,525,9.95,600,57.2,124.6,0.564,107.5,122\r\n");
}

// Level.pol repeats a speed, so it fails. The run still prints Test.pol's line but exits with 1.
TEST(ExportAbcCommand, GivesTheLxAndListCoefficients) {
    TempDir dir;
    writeBytes(dir / "Test.pol",
               polarFileBytes("Test polar", "80 120 160 0.606 0.99 1.918", "400", "10"));
    writeBytes(dir / "Level.pol",
               polarFileBytes("Level", "80 80 160 0.606 0.99 1.918", "400", "10"));
    const auto text = runProgram({"--export-abc", "Test.pol", "Level.pol"}, dir.path());
    EXPECT_EQ(text.exitCode, 1);
    // The LX values are the list coefficients with the speed taken in units of 100 km/h and the
    // signs flipped. For example, 0.0022032 × (100/3.6)² = 1.70 and 0.08784 × 100/3.6 = 2.44.
    EXPECT_EQ(text.out, "Test polar: 1.70, -2.44, 1.47\n");
    EXPECT_EQ(text.err, "glimra: Level.pol: The three speeds must differ\n");

    const auto csv = runProgram({"--export-abc", "--csv", "Test.pol"}, dir.path());
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The CSV form adds the coefficients in the glider list's a:b:c form with seven decimals.
    EXPECT_EQ(csv.out,
              "name,a,b,c,list_coefficients\r\n"
              "Test polar,1.70,-2.44,1.47,-0.0022032:0.0878400:-1.4700000\r\n");
}

}  // namespace
}  // namespace polar
