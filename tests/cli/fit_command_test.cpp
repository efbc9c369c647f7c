// --fit run as a process: the printed fit, its refusals and warnings, and
// the polar file it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "program_run.h"
#include "support/read_only_folder.h"

namespace polar {
namespace {

using namespace testing;

// The five points whose fit is worked out by hand in the core's tests:
// W = 0.000125·V² − 0.024·V + 1.86 with residuals −0.008, 0.012, 0.012,
// −0.028, 0.012; RMS 0.016, R² = 1 − 0.00128 / 0.18028 = 0.9928999.
// Minimum sink 1.86 − 0.024² / 0.0005 = 0.708 m/s at 0.024 / 0.00025 = 96
// km/h; best glide at √(1.86 / 0.000125) = 121.98 km/h, where W = 0.79239
// m/s: (121.98 / 3.6) / 0.79239 = 42.76.
const std::string kNoisy = "speed,sink\n80,0.732\n100,0.722\n120,0.792\n140,0.922\n160,1.232\n";

// The report expected for kNoisy: A, B and C are the fit's coefficients with their signs turned
// and no leading zero, the largest residual keeps its sign, R² has six decimals and the best glide
// 42.76 shows as 42.8; the table lists every point with its fitted sink and residual.
const std::string kNoisyText =
    "noisy\n"
    "  Points            5\n"
    "  A                 -.000125\n"
    "  B                 .024\n"
    "  C                 -1.86\n"
    "  RMS residual      0.0160 m/s\n"
    "  R²                0.992900\n"
    "  Largest residual  -0.0280 m/s at 140.0 km/h\n"
    "  Minimum sink      0.708 m/s at 96.0 km/h\n"
    "  Best glide        42.8 at 122.0 km/h\n"
    "\n"
    "  Speed km/h  Sink m/s  Fitted m/s  Residual m/s\n"
    "        80.0    0.7320      0.7400       -0.0080\n"
    "       100.0    0.7220      0.7100        0.0120\n"
    "       120.0    0.7920      0.7800        0.0120\n"
    "       140.0    0.9220      0.9500       -0.0280\n"
    "       160.0    1.2320      1.2200        0.0120\n";

// Thirteen columns in the order of the report's figures, ended by CR LF; --csv prints it once,
// before the rows.
const std::string kCsvHeader =
    "name,points,a,b,c,rms_residual,r_squared,max_residual,max_residual_speed,min_sink,"
    "min_sink_speed,best_glide,best_glide_speed\r\n";

TEST(FitCommand, PrintsTheFitWorkedOutByHand) {
    TempDir dir;
    writeBytes(dir / "noisy.csv", kNoisy);
    // Without --output, --fit only reports: entryCount at the end finds the points file alone.
    const auto text = runProgram({"--fit", "noisy.csv"}, dir.path());
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, kNoisyText);
    EXPECT_EQ(text.err, "");

    // The aligned form takes the locale's decimal separator; CSV keeps ".".
    const auto comma = runProgram({"--fit", "noisy.csv"}, dir.path(), kCommaLocale);
    std::string commaText = kNoisyText;
    // Every point in the report, those in -.000125 and .024 as well, becomes a comma under that
    // locale; no other text in it holds a point.
    std::replace(commaText.begin(), commaText.end(), '.', ',');
    EXPECT_EQ(comma.out, commaText);
    // The CSV row must be the same under both locales.
    for (const char* locale : {"C.UTF-8", kCommaLocale}) {
        const auto csv = runProgram({"--fit", "--csv", "noisy.csv"}, dir.path(), locale);
        EXPECT_EQ(csv.exitCode, 0) << csv.err;
        EXPECT_EQ(csv.out, kCsvHeader +
                               "noisy,5,-.000125,.024,-1.86,0.0160,0.992900,-0.0280,140.0,0.708,"
                               "96.0,42.8,122.0\r\n")
            << locale;
    }
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(FitCommand, GoesOnPastFilesThatGiveNoFit) {
    struct Case {
        const char* file;
        std::string bytes;
        std::string error;  // after "glimra: FILE: "
    };
    // The files go on one command line in this order, and each must give its own error line in the
    // same order: two.csv has three pairs but repeats 100 km/h, and bad.csv's comment line still
    // counts, so its third line is the faulty one.
    const Case cases[] = {
        {"two.csv", "100,0.7\n150,1.2\n100,0.72\n", "only 2 different speeds: a polar needs three"},
        {"empty.csv", "", "no speed and sink pairs: a polar needs three different speeds"},
        {"bad.csv", "# measured\n100,0.7\n150;1,2;3\n", "line 3 is no speed and sink pair"},
        {"bent.csv", "80,1.0\n120,1.2\n160,1.0\n",
         "the fitted polar does not curve upwards, so it has no minimum sink"},
        {"behind.csv", "80,1.22\n120,2.06\n160,3.22\n",
         "the fitted polar has its minimum sink at -5.0 km/h, at no forward speed"},
        // W = 0.0002·(V + 10)·(V − 60): every point sinks, but c = −0.12.
        {"climb.csv", "100,0.88\n150,2.88\n200,5.88\n",
         "the fitted polar's sink at 0 km/h is -0.120 m/s, not above 0, so it has no best glide"},
        {"missing.csv", "", "No such file or directory"},
    };
    // For behind.csv the three points fix the parabola: the second difference 0.32 = 2a · 40²
    // gives a = 0.0001, the slope (2.06 − 1.22) / 40 = 0.021 = a · 200 + b gives b = 0.001, so the
    // vertex lies at −b / 2a = −5 km/h.
    TempDir dir;
    writeBytes(dir / "noisy.csv", kNoisy);
    std::vector<std::string> arguments{"--fit", "--csv"};
    for (const Case& c : cases) {
        // missing.csv is named but never written, so its error is the system's message for an
        // absent file.
        if (std::string(c.file) != "missing.csv") writeBytes(dir / c.file, c.bytes);
        arguments.push_back(c.file);
    }
    // noisy.csv comes last, so the run ends with a file that fits after seven that do not.
    arguments.push_back("noisy.csv");
    const auto run = runProgram(arguments, dir.path());
    // One failed file is enough for exit code 1, though every other file is still processed.
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> errors = linesOf(run.err, "\n");
    // One line per refused file, with nothing more on stderr.
    ASSERT_EQ(errors.size(), std::size(cases)) << run.err;
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], std::string("glimra: ") + cases[i].file + ": " + cases[i].error);
    // The header, and the one file that fits.
    EXPECT_EQ(run.out, kCsvHeader +
                           "noisy,5,-.000125,.024,-1.86,0.0160,0.992900,-0.0280,140.0,0.708,96.0,"
                           "42.8,122.0\r\n");
}

TEST(FitCommand, WarnsButStillFits) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string warning;
        std::string row;
    };
    // Each case gives a warning or a note on stderr, exit code 0 and a row; the negative case is
    // kNoisy with signs turned, ';' between fields and decimal commas, and fits to the same
    // coefficients.
    const Case cases[] = {
        // W = 0.00016·V² − 0.0235·V + 1.5 from 100 km/h up: lowest at 73.4 km/h.
        {"an extrapolated minimum", "100,0.75\n150,1.575\n200,3.2\n",
         "warning: the minimum sink lies at 73.4 km/h, outside the measured speeds (100.0 to "
         "200.0 km/h): it is extrapolated",
         "case,3,-.00016,.0235,-1.5,0.0000,1.000000,"},
        {"negative sinks", "80;-0,732\n100;-0,722\n120;-0,792\n140;-0,922\n160;-1,232\n",
         "note: every sink is negative, so their sizes are taken",
         "case,5,-.000125,.024,-1.86,0.0160,0.992900,-0.0280,140.0,"},
    };
    // A fresh folder per case, and the file is always case.csv, so each row starts with the name
    // "case".
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "case.csv", c.bytes);
        const auto run = runProgram({"--fit", "--csv", "case.csv"}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << c.what;
        EXPECT_EQ(run.err, "glimra: case.csv: " + c.warning + "\n") << c.what;
        // Only the header and the start of the row are compared; the remaining columns go
        // unchecked.
        EXPECT_EQ(run.out.substr(0, kCsvHeader.size() + c.row.size()), kCsvHeader + c.row)
            << c.what;
    }
}

TEST(FitCommand, WritesANewPolarFileOfTheFit) {
    TempDir dir;
    const std::string points = "Club 15m measured.csv";
    // The measured points are copied in from the examples folder, so the polar file is written
    // beside them.
    std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / points, dir / points);
    // The area is given with a decimal comma and still written as 10.5.
    const std::vector<std::string> arguments{"--fit",        "--name", "Club 15m", "--weight",
                                             "330",          "--area", "10,5",     "--output",
                                             "Club 15m.pol", points};
    const auto run = runProgram(arguments, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // V: the fit's best glide, 97.098 → 97, (97 + 180) / 2 = 138.5 → 139
    // and 180 km/h; W: the fit there, worked out in fractions: 0.728666,
    // 1.326520, 2.457390 m/s.
    const std::string written =
        "Club 15m\r\n97\r\n139\r\n180\r\n0.7287\r\n1.3265\r\n2.4574\r\n330\r\n10.5\r\n";
    EXPECT_EQ(readBytes(dir / "Club 15m.pol"), written);
    // The report gains a line naming the written polar file.
    EXPECT_NE(run.out.find("\n  Polar file        Club 15m.pol\n"), std::string::npos) << run.out;

    // The polar in the file has the figures of the fit, but for the speed of
    // minimum sink, which the rounded sinks move from 73.74 to 73.76 km/h:
    // the parabola through (97, 0.7287), (139, 1.3265), (180, 2.4574) has
    // its vertex at -b / (2a) = 0.02372455 / 0.00032168 = 73.75 km/h.
    const auto fit = runProgram({"--fit", "--csv", points}, dir.path());
    // The summary of the written file is set against the fit: --summary's CSV puts best glide
    // before minimum sink, so the same figures appear in the other order.
    const auto summary = runProgram({"--summary", "--csv", "Club 15m.pol"}, dir.path());
    EXPECT_NE(fit.out.find(",0.642,73.7,37.0,97.1\r\n"), std::string::npos) << fit.out;
    EXPECT_NE(summary.out.find(",37.0,97.1,0.642,73.8\r\n"), std::string::npos) << summary.out;

    // Never over an existing file.
    const auto again = runProgram(arguments, dir.path());
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "glimra: " + points + ": Club 15m.pol exists already\n");
    EXPECT_EQ(again.out.find("Polar file"), std::string::npos) << again.out;
    EXPECT_EQ(readBytes(dir / "Club 15m.pol"), written);
    EXPECT_EQ(entryCount(dir.path()), 2u);
}

// --summary notes a minimum sink below the file's slowest point, as --fit
// warns of one outside the measured speeds. W = 0.00017·V² − 0.0244·V + 1.47
// has its minimum at 0.0244 / 0.00034 = 71.8 km/h: below 80 km/h, above 60.
TEST(FitCommand, SummaryNotesAMinimumSinkBelowThePoints) {
    struct Case {
        const char* file;
        const char* bytes;
        bool noted;
    };
    // Below's points start at 80 km/h, above the vertex at 71.8, so it is noted; Within's start at
    // 60 km/h, where the same curve gives 0.612 − 1.464 + 1.47 = 0.618, so its minimum lies among
    // them.
    const Case cases[] = {
        {"Below.pol", "Below\n80\n120\n160\n0.606\n0.99\n1.918\n350\n12.5\n", true},
        {"Within.pol", "Within\n60\n120\n160\n0.618\n0.99\n1.918\n350\n12.5\n", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / c.file, c.bytes);
        const auto summary = runProgram({"--summary", c.file}, dir.path());
        EXPECT_EQ(summary.exitCode, 0) << c.file << "\n" << summary.err;
        // The note goes to stderr and leaves the exit code 0.
        EXPECT_EQ(summary.err,
                  c.noted ? std::string("glimra: ") + c.file +
                                ": note: minimum sink below the points: fitted, not measured\n"
                          : std::string())
            << c.file;
    }
}

TEST(FitCommand, AResidualThatRoundsToZeroHasNoSign) {
    // W = 0.000125·V² − 0.02·V + 1.5 through three points: 0.8 − 1.6 + 1.5 =
    // 0.7, 1.8 − 2.4 + 1.5 = 0.9, 3.2 − 3.2 + 1.5 = 1.5. The minimum, 0.7 m/s,
    // lies at 0.02 / 0.00025 = 80 km/h, the lowest point: no warning. Best
    // glide at √(1.5 / 0.000125) = 109.54 km/h, W = 0.80911: 30.429 / 0.80911
    // = 37.6. The residuals are a few 1e-16, some of them below 0.
    TempDir dir;
    // Three points on one parabola fit exactly, leaving only rounding noise as residuals.
    writeBytes(dir / "exact.csv", "80,0.7\n120,0.9\n160,1.5\n");
    const auto run = runProgram({"--fit", "exact.csv"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Every residual and the largest one print as 0.0000, never -0.0000, though some are below 0.
    EXPECT_EQ(run.out,
              "exact\n"
              "  Points            3\n"
              "  A                 -.000125\n"
              "  B                 .02\n"
              "  C                 -1.5\n"
              "  RMS residual      0.0000 m/s\n"
              "  R²                1.000000\n"
              "  Largest residual  0.0000 m/s at 160.0 km/h\n"
              "  Minimum sink      0.700 m/s at 80.0 km/h\n"
              "  Best glide        37.6 at 109.5 km/h\n"
              "\n"
              "  Speed km/h  Sink m/s  Fitted m/s  Residual m/s\n"
              "        80.0    0.7000      0.7000        0.0000\n"
              "       120.0    0.9000      0.9000        0.0000\n"
              "       160.0    1.5000      1.5000        0.0000\n");
    const auto csv = runProgram({"--fit", "--csv", "exact.csv"}, dir.path());
    // The second CSV line, after the header, shows the zeros without a sign too.
    EXPECT_EQ(linesOf(csv.out, "\r\n").at(1),
              "exact,3,-.000125,.02,-1.5,0.0000,1.000000,0.0000,160.0,0.700,80.0,37.6,109.5");
}

TEST(FitCommand, AFileThatCannotBeMadeIsToldInASentence) {
    // Not "Club 15m.pol No such file or directory": the reason reads as the
    // window words a file it could not write, and names the folder.
    TempDir dir;
    const std::string points = "Club 15m measured.csv";
    std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / points, dir / points);
    // The output names a folder that does not exist under the working folder.
    const auto run = runProgram({"--fit", "--name", "Club 15m", "--weight", "330", "--area", "10.5",
                                 "--output", "No folder/Club 15m.pol", points},
                                dir.path());
    EXPECT_EQ(run.exitCode, 1);
    // The message gives the file's name and its folder apart, then the system's reason.
    EXPECT_EQ(run.err, "glimra: " + points +
                           ": The file 'Club 15m.pol' could not be written in the folder 'No "
                           "folder': No such file or directory\n");
    // The missing folder is not created and nothing else is left behind.
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(FitCommand, AReadOnlyFolderIsNamed) {
    // The polar file of --fit, of --import and the .plr of --export-plr, each
    // into a folder it cannot be written in.
    TempDir dir;
    // All three input files go into the folder before it is made read-only, as they could not be
    // written there afterwards.
    std::filesystem::create_directory(dir / "locked");
    writeBytes(dir / "locked" / "noisy.csv", kNoisy);
    std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / "Racer 15m.pol",
                               dir / "locked" / "Racer.pol");
    // A one-line .plr for --import, whose Glider.pol would go into the same folder.
    writeBytes(dir / "locked" / "Glider.plr",
               "* Glider\r\n500,100,80,-0.6,120,-0.99,160,-1.9,10.5\r\n");
    const ReadOnlyFolder locked(dir / "locked");
    // Where the folder cannot be made read-only the test is skipped, with the reason
    // ReadOnlyFolder gives.
    if (!locked.made()) GTEST_SKIP() << locked.skipReason();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The system's reason for the refused write, as ReadOnlyFolder gives it.
    const std::string reason = ReadOnlyFolder::reason();
    // Each case writes into locked: --fit to its --output, --import and --export-plr beside their
    // input with the stem kept and the extension changed.
    const Case cases[] = {
        {{"--fit", "--name", "N", "--weight", "300", "--area", "10", "--output", "locked/N.pol",
          "locked/noisy.csv"},
         "glimra: locked/noisy.csv: The file 'N.pol' could not be written in the folder "
         "'locked': " +
             reason},
        {{"--import", "locked/Glider.plr"},
         "glimra: locked/Glider.plr: The file 'Glider.pol' could not be written in the folder "
         "'locked': " +
             reason},
        {{"--export-plr", "locked/Racer.pol"},
         "glimra: locked/Racer.pol: The file 'Racer.plr' could not be written in the folder "
         "'locked': " +
             reason},
    };
    for (const Case& c : cases) {
        const auto run = runProgram(c.arguments, dir.path());
        // Each refusal is exit code 1 with exactly the one message line.
        EXPECT_EQ(run.exitCode, 1) << c.arguments[0];
        EXPECT_EQ(run.err, c.message + "\n");
    }
}

TEST(FitCommand, PolarFileNamesAndNumbers) {
    struct Case {
        const char* what;
        std::vector<std::string> options;  // before the points file
        const char* file;                  // the polar file written
        std::string bytes;
    };
    // W = 0.000125·V² - 0.024·V + 1.86: best glide at sqrt(1.86 / 0.000125)
    // = 121.98 → 122 km/h, halfway to 160: 141; W(122) = 0.7925,
    // W(141) = 0.961125, W(160) = 1.22.
    const std::string points = "\r\n122\r\n141\r\n160\r\n0.7925\r\n0.9611\r\n1.2200\r\n";
    // The first name reaches the program as two bytes after the S and is written as one, and
    // "330,5" becomes 330.5; in the second, LF and CR each become a space, the trailing one kept,
    // "3.3e2" is 330, the spaces round " 10.5 " go and ".POL" in capitals is taken.
    const Case cases[] = {
        {"a Latin-1 name, a weight with a comma",
         {"--name", "S\xC3\xA4gler", "--weight", "330,5", "--area", "10.5", "--output", "S.pol"},
         "S.pol",
         "S\xE4gler" + points + "330.5\r\n10.5\r\n"},
        {"line breaks in the name, into a subfolder",
         {"--name", "Two\nlines\r", "--weight", "3.3e2", "--area", " 10.5 ", "--output",
          "sub/Two.POL"},
         "sub/Two.POL",
         "Two lines " + points + "330\r\n10.5\r\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // sub is made first, as --output into a missing folder creates nothing, as the test of
        // such a folder shows.
        std::filesystem::create_directory(dir / "sub");
        writeBytes(dir / "noisy.csv", kNoisy);
        std::vector<std::string> arguments{"--fit"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("noisy.csv");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(readBytes(dir / c.file), c.bytes) << c.what;
    }
}

// The five points of kNoisy as a manual would write them, converted by hand
// with exact decimals (80 km/h = 80 / 1.852 kt = 80 / 1.609344 mph; 0.732
// m/s = 0.732 · 60 / 0.3048 fpm = 0.732 / 0.3048 ft/s), to ten decimals;
// the knots and feet a minute written negative, as many files have them.
const std::string kNoisyInKnots =
    "kt fpm\n43.1965442765 -144.0944881890\n53.9956803456 -142.1259842520\n"
    "64.7948164147 -155.9055118110\n75.5939524838 -181.4960629921\n"
    "86.3930885529 -242.5196850394\n";
// The same points in mph and ft/s: no header line, ';' between the fields and every sink positive.
const std::string kNoisyInMiles =
    "49.7096953790;2.4015748031\n62.1371192237;2.3687664042\n74.5645430685;2.5984251969\n"
    "86.9919669132;3.0249343832\n99.4193907580;4.0419947507\n";

TEST(FitCommand, AManualsUnitsGiveTheSamePolarFile) {
    // 696 lb = 696 · 0.45359237 = 315.70028952 kg; 120 ft² = 120 ·
    // 0.09290304 = 11.1483648 m².
    const std::string polar =
        "N\r\n122\r\n141\r\n160\r\n0.7925\r\n0.9611\r\n1.2200\r\n"
        "315.70028952\r\n11.1483648\r\n";
    struct Case {
        std::string points;
        std::vector<std::string> options;
        std::string readIn;  // the report's line, empty for km/h and m/s
        std::string row;     // a point as listed
    };
    // The points listed in the units read: 80 km/h, 0.732 m/s, fitted
    // 0.74 m/s are 43.197 kt, 144.09 fpm, 145.67 fpm, residual -1.57 fpm;
    // 140 km/h, 0.922 m/s, fitted 0.95 m/s are 86.992 mph, 3.02493 ft/s,
    // 3.11680 ft/s, residual -0.09186 ft/s.
    const std::string metric = "       140.0    0.9220      0.9500       -0.0280\n";
    // Weight and area as bare numbers, with kg and m² after them, or in lb and ft², with or
    // without a space and in capitals or not, must all give the same file.
    const Case cases[] = {
        {kNoisy, {"--weight", "315.70028952", "--area", "11.1483648"}, "", metric},
        {kNoisy, {"--weight", "315.70028952kg", "--area", "11.1483648 m²"}, "", metric},
        {kNoisyInKnots,
         {"--speed-units", "kt", "--sink-units", "fpm", "--weight", "696lb", "--area", "120 ft²"},
         "  Points in         kt and fpm\n",
         "  Speed kt  Sink fpm  Fitted fpm  Residual fpm\n"
         "      43.2     144.1       145.7          -1.6\n"},
        {kNoisyInMiles,
         {"--speed-units", "MPH", "--sink-units", "ft/s", "--weight", "696 LBS", "--area",
          "120sqft"},
         "  Points in         mph and ft/s\n",
         "       87.0     3.0249       3.1168        -0.0919\n"},
    };
    for (const Case& c : cases) {
        // The options name the failing case.
        SCOPED_TRACE(::testing::PrintToString(c.options));
        TempDir dir;
        writeBytes(dir / "p.csv", c.points);
        std::vector<std::string> arguments{"--fit", "--name", "N", "--output", "N.pol"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("p.csv");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The weight and area are written in kg and m² with every decimal of the conversion, so
        // all four cases give these bytes.
        EXPECT_EQ(readBytes(dir / "N.pol"), polar);
        // The figures are those of the fit in km/h and m/s whatever was read.
        EXPECT_NE(run.out.find("  Best glide        42.8 at 122.0 km/h\n" + c.readIn +
                               "  Polar file        N.pol\n"),
                  std::string::npos)
            << run.out;
        // The table, though, lists the points in the units they were read in.
        EXPECT_NE(run.out.find(c.row), std::string::npos) << run.out;
    }
}

TEST(FitCommand, PointsThatCannotBeReadInTheirUnits) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 for an option's value and for --climb-units or --units, which --fit does not
    // take; exit code 1 for the points file itself, whose sinks of both signs cannot be read as
    // one direction.
    const Case cases[] = {
        {{"--fit", "--sink-units", "mm/s", "p.csv"},
         2,
         "glimra: the sink units 'mm/s' must be m/s, kt, fpm or ft/s"},
        {{"--fit", "--speed-units", "m/s", "p.csv"},
         2,
         "glimra: the speed units 'm/s' must be km/h, kt or mph"},
        {{"--fit", "--climb-units", "fpm", "p.csv"},
         2,
         "glimra: --climb-units belongs to --speed-to-fly, --final-glide, --speed-card, "
         "--speed-ring and --flight-chart"},
        {{"--fit", "--units", "knots", "p.csv"},
         2,
         "glimra: --units belongs to --speed-to-fly, --final-glide, --speed-card, --speed-ring "
         "and --flight-chart"},
        {{"--fit", "--name", "N", "--weight", "696 stone", "--area", "10", "--output", "N.pol",
          "p.csv"},
         2,
         "glimra: the weight '696 stone' must be a number above 0, in kg or lb"},
        {{"--fit", "--name", "N", "--weight", "300", "--area", "120 sq", "--output", "N.pol",
          "p.csv"},
         2,
         "glimra: the wing area '120 sq' must be a number above 0, in m² or ft²"},
        {{"--fit", "--sink-units", "fpm", "mixed.csv"},
         1,
         "glimra: mixed.csv: the sinks have both signs: give them all positive (down) or all "
         "negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempDir dir;
        writeBytes(dir / "p.csv", kNoisy);
        // mixed.csv is written in every case but read only by the last.
        writeBytes(dir / "mixed.csv", "40,130\n50,-140\n60,160\n");
        const auto run = runProgram(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the first line of stderr is compared.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        // No case writes a polar file, even where --output is given.
        EXPECT_FALSE(std::filesystem::exists(dir / "N.pol"));
    }
}

TEST(FitCommand, WritesNoPolarFileWithoutAPolar) {
    struct Case {
        std::string bytes;
        std::string error;
        bool printed;  // the fit itself is printed
    };
    // The first file fits, but its three polar-file speeds round to 100, 101 and 101 km/h, so the
    // fit is printed and the file refused; the other two give no fit, so nothing is printed.
    const Case cases[] = {
        {"100.2,1.0\n100.4,0.99\n100.6,1.0\n",
         "glimra: p.csv: the points at the best glide, halfway and the highest measured speed "
         "round to 100, 101 and 101 km/h: a polar file needs three different speeds\n",
         true},
        {"80,1.0\n120,1.2\n160,1.0\n",
         "glimra: p.csv: the fitted polar does not curve upwards, so it has no minimum sink\n",
         false},
        {"80,1.0\n120\n", "glimra: p.csv: line 2 is no speed and sink pair\n", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "p.csv", c.bytes);
        const auto run = runProgram({"--fit", "--name", "N", "--weight", "300", "--area", "10",
                                     "--output", "N.pol", "p.csv"},
                                    dir.path());
        EXPECT_EQ(run.exitCode, 1) << c.bytes;
        EXPECT_EQ(run.err, c.error);
        // The report, when printed, starts with the name line "p".
        EXPECT_EQ(run.out.rfind("p\n", 0) == 0, c.printed) << run.out;
        EXPECT_EQ(run.out.find("Polar file"), std::string::npos) << run.out;
        // In every case the folder keeps only p.csv.
        EXPECT_EQ(entryCount(dir.path()), 1u) << c.bytes;
    }
}

TEST(FitCommand, WritesNoPolarFileThatTheProgramWouldRefuse) {
    // The test polar's sinks times 0.00005: W = 0.0000000085·V² - 0.00000122·V
    // + 0.0000735, best glide at 93 km/h; a polar, but its sinks are 0.0000
    // or 0.0001 to the four decimals of the file.
    const std::string tiny = "70,0.00002975\n100,0.0000365\n130,0.00005855\n180,0.0001293\n";
    struct Case {
        std::string points;
        const char* weight;
        const char* area;
        std::string reason;
    };
    // kNoisy fits well, but 1e308 divided by 1e-300 would be 1e608, far beyond the largest double.
    const Case cases[] = {
        {tiny, "300", "10", "the sink rate at V1 (93 km/h) is 0: no glide ratio"},
        {kNoisy, "1e308", "1e-300",
         "the wing loading cannot be computed from its weight and wing area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TempDir dir;
        writeBytes(dir / "p.csv", c.points);
        const auto run = runProgram({"--fit", "--name", "N", "--weight", c.weight, "--area", c.area,
                                     "--output", "N.pol", "p.csv"},
                                    dir.path());
        EXPECT_EQ(run.exitCode, 1);
        // After a fixed prefix naming the file, the reason is the one the program gives for
        // refusing such a polar file.
        EXPECT_EQ(run.err,
                  "glimra: p.csv: N.pol was not written, as the program would refuse it: " +
                      c.reason + "\n");
        EXPECT_EQ(run.out.find("Polar file"), std::string::npos) << run.out;
        EXPECT_EQ(entryCount(dir.path()), 1u);
    }
}

TEST(FitCommand, AMissingOptionOfThePolarFileIsNamed) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    // Any of --name, --weight and --area without --output, or --output without all three, is a
    // usage error with exit code 2, and the first line of stderr names the rule.
    const Case cases[] = {
        {{"--name", "N"}, "--name, --weight and --area need --output"},
        {{"--weight", "300", "--area", "10"}, "--name, --weight and --area need --output"},
        {{"--name", "N", "--weight", "300", "--area", "10"},
         "--name, --weight and --area need --output"},
        {{"--output", "N.pol"}, "--fit --output needs --name, --weight and --area"},
        {{"--output", "N.pol", "--name", "N", "--weight", "300"},
         "--fit --output needs --name, --weight and --area"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "noisy.csv", kNoisy);
        std::vector<std::string> arguments{"--fit"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("noisy.csv");
        const auto run = runProgram(arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(linesOf(run.err, "\n").at(0), std::string("glimra: ") + c.message);
        // Nothing is written in any case.
        EXPECT_EQ(entryCount(dir.path()), 1u);
    }
}

TEST(FitCommand, UsageErrors) {
    const std::vector<std::string> output{"--name", "N",  "--weight", "300",
                                          "--area", "10", "--output", "N.pol"};
    // with copies the full set of polar-file options, puts value after option and wraps it as
    // --fit ... noisy.csv, so each such case spoils exactly one value.
    auto with = [&](std::vector<std::string> arguments, const std::string& option,
                    const std::string& value) {
        // i + 1 < size keeps the last argument from being taken as an option with no value after
        // it.
        for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == option) arguments[i + 1] = value;
        arguments.insert(arguments.begin(), "--fit");
        arguments.push_back("noisy.csv");
        return arguments;
    };
    // Each must be a usage error: --fit's file options given to --summary, two points files, two
    // commands at once, a command without files, and each bad value, such as an area "10 ft"
    // without the square or an output that names only a folder; the Sample.pol named is never
    // written.
    const std::vector<std::string> cases[] = {
        {"--fit"},
        {"--fit", "--name", "N", "noisy.csv"},
        {"--fit", "--output", "N.pol", "noisy.csv"},
        {"--fit", "--name", "N", "--weight", "300", "--area", "10", "noisy.csv"},
        {"--summary", "--name", "N", "--weight", "300", "--area", "10", "--output", "N.pol",
         "Sample.pol"},
        {"--fit", "--name", "N", "--weight", "300", "--area", "10", "--output", "N.pol",
         "noisy.csv", "noisy.csv"},
        {"--fit", "--export-plr", "noisy.csv"},
        {"--import", "--csv", "noisy.csv"},
        {"--export-plr"},
        with(output, "--weight", "abc"),
        with(output, "--weight", "0"),
        with(output, "--weight", "-300"),
        with(output, "--weight", "300 st"),
        with(output, "--weight", "300 kg lb"),
        with(output, "--area", "10 ft"),
        with(output, "--area", "0,0"),
        with(output, "--area", ""),
        with(output, "--name", ""),
        with(output, "--name", " "),
        with(output, "--output", "N.txt"),
        with(output, "--output", "sub/"),
    };
    for (const auto& arguments : cases) {
        TempDir dir;
        writeBytes(dir / "noisy.csv", kNoisy);
        const auto run = runProgram(arguments, dir.path());
        std::string words;
        for (const std::string& argument : arguments) words += "'" + argument + "' ";
        EXPECT_EQ(run.exitCode, 2) << words << "\n" << run.err;
        // One line of stderr, or two when it holds the "Try 'glimra" hint.
        EXPECT_EQ(linesOf(run.err, "\n").size(),
                  run.err.find("Try 'glimra") == std::string::npos ? 1u : 2u)
            << words << "\n"
            << run.err;
        // No case prints to stdout or leaves a file beside noisy.csv.
        EXPECT_EQ(run.out, "") << words;
        EXPECT_EQ(entryCount(dir.path()), 1u) << words;
    }
}

}  // namespace
}  // namespace polar
