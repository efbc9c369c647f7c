// --speed-ring run as a process without a display: the marks as CSV against
// figures worked by hand, the cut-out measured in the PDF as printed (drawn
// by poppler-utils at 10 dots a millimetre) and in the SVG, and the usage
// errors.
#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdlib>
#include <regex>

#include "program_run.h"
#include "support/files.h"

namespace polar {
namespace {

using namespace testing;

class RingCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / "Racer 15m.pol",
                                   dir_ / "Racer 15m.pol");
        // The glide computers' test polar: a = 0.0022032 s/m, b = -0.08784,
        // c = 1.47 m/s in SI units.
        writeBytes(dir_ / "Test.pol",
                   polarFileBytes("Test", "80 120 160 0.606 0.99 1.918", "318", "10.5"));
        // a = 0: no minimum sink, no index.
        writeBytes(dir_ / "Flat.pol",
                   polarFileBytes("Flat", "80 120 160 0.6 1.0 1.4", "300", "10"));
    }

    ProgramRun run(const std::vector<std::string>& arguments,
                   const std::string& locale = "C.UTF-8") const {
        return runProgram(arguments, dir_.path(), locale);
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    TempDir dir_;
};

TEST_F(RingCommand, MarksAsCsv) {
    // The index, then every 10 km/h (5 kt): offsets -(2aV² + bV) or, netto,
    // c - aV², worked with exact fractions; the angle on a ±5 m/s (±10 kt)
    // dial over 270° is offset · 27 (· 13.5).
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> firstLines;  // after the header
        std::size_t markLines;
    };
    const std::vector<Case> cases = {
        // 71.76 km/h on the index; 80 to 210 km/h on the dial.
        {{},
         {"71.8,0.00,0.0", "80.0,-0.22,-6.0", "90.0,-0.56,-15.1", "100.0,-0.96,-25.9",
          "110.0,-1.43,-38.6", "120.0,-1.97,-53.1", "130.0,-2.57,-69.5", "140.0,-3.25,-87.7",
          "150.0,-3.99,-107.7", "160.0,-4.80,-129.6"},
         14},
        // Best glide at 92.99 km/h on the index; 100 to 250 km/h.
        {{"--netto"}, {"93.0,0.00,0.0", "100.0,-0.23,-6.2", "110.0,-0.59,-15.8"}, 16},
        // 38.75 kt on the index; -0.11336 kt at 40 kt.
        {{"--units", "knots"},
         {"38.7,0.00,0.0", "40.0,-0.11,-1.5", "45.0,-0.64,-8.6", "50.0,-1.28,-17.2"},
         0},
        // The index at 71.76 km/h = 44.59 mph; offsets in whole fpm, the
        // dial ±1000 fpm by default and --range in fpm.
        {{"--speed-units", "mph", "--climb-units", "fpm"}, {"44.6,0,0.0"}, 0},
        {{"--speed-units", "mph", "--climb-units", "fpm", "--range", "500"}, {"44.6,0,0.0"}, 0},
        {{"--netto", "--units", "knots"},
         {"50.2,0.00,0.0", "55.0,-0.57,-7.7", "60.0,-1.22,-16.5"},
         0},
        // A dial of ±2.5 m/s over 300°: offset · 60; -5 m/s is its end: 80
        // to 160 km/h (-4.80; 170 gives -5.68).
        {{"--range", "2,5", "--sweep", "300"},
         {"71.8,0.00,0.0", "80.0,-0.22,-13.4", "90.0,-0.56,-33.5"},
         9},
        // 418 kg: k = √(418/318), a/k, b, c·k; the index at 82.28 km/h.
        {{"--ballast", "100"}, {"82.3,0.00,0.0", "90.0,-0.21,-5.6", "100.0,-0.53,-14.2"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-ring", "-", "--csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        for (const char* locale : {"C.UTF-8", kCommaLocale}) {
            SCOPED_TRACE(::testing::PrintToString(arguments) + " " + locale);
            const auto result = run(arguments, locale);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.err, "");
            const auto lines = linesOf(result.out, "\r\n");
            ASSERT_GT(lines.size(), c.firstLines.size());
            EXPECT_EQ(lines[0], "speed,offset,angle");
            for (std::size_t i = 0; i < c.firstLines.size(); ++i)
                EXPECT_EQ(lines[i + 1], c.firstLines[i]);
            if (c.markLines != 0) {
                EXPECT_EQ(lines.size(), 2 + c.markLines);
            }
        }
    }
    EXPECT_FALSE(exists("-"));
}

// The first run of dark pixels from (x, y) in steps of (dx, dy): its middle,
// in pixels from the start; -1 when there is none.
double darkRunMiddle(const QImage& image, int x, int y, int dx, int dy, int* runLength) {
    int step = 0;
    auto dark = [&](int s) {
        const int px = x + s * dx;
        const int py = y + s * dy;
        return px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
               qGray(image.pixel(px, py)) < 128;
    };
    while (x + step * dx >= 0 && y + step * dy >= 0 && x + step * dx < image.width() &&
           y + step * dy < image.height() && !dark(step))
        ++step;
    const int first = step;
    while (dark(step)) ++step;
    *runLength = step - first;
    return step == first ? -1 : (first + step - 1) / 2.0;
}

TEST_F(RingCommand, PdfIsPrintedAtTheDialsSize) {
    // The page: the ring (the dial and a band of 7 mm each side, or of
    // --band) with 8 mm around it; a second ring below with --ballast. The
    // cut-out is measured as a ruler would: across the drawn circle, from the
    // middle of its line on one side to the middle on the other, up and down
    // from the centre; the band from the middle of the cut-out's line to the
    // middle of the cutting line, met first coming down from the page's top.
    struct Case {
        std::vector<std::string> options;
        std::string pageSize;  // pdfinfo's, in points (1/72 inch)
        double dialMm;
        double bandMm;
        double centreMm;    // x and y of the first ring's centre
        int width, height;  // of the page drawn at 254 dpi
    };
    const Case cases[] = {
        // 57 + 14 + 16 = 87 mm = 246.61 pt square.
        {{}, "247 x 247 pts", 57, 7, 43.5, 870, 870},
        // 80 + 24 + 16 = 120 mm; two rings: 2 · 104 + 3 · 8 = 232 mm.
        {{"--dial", "80", "--ballast", "100", "--band", "12"},
         "340 x 658 pts",
         80,
         12,
         60,
         1200,
         2320},
        // The narrowest band: 57 + 6 + 16 = 79 mm = 223.94 pt.
        {{"--band", "3"}, "224 x 224 pts", 57, 3, 39.5, 790, 790},
        // The widest round the smallest dial: 30 + 40 + 16 = 86 mm = 243.78 pt.
        {{"--band", "20", "--dial", "30"}, "244 x 244 pts", 30, 20, 43, 860, 860},
        // A band typed with a decimal comma: 57 + 13 + 16 = 86 mm.
        {{"--band", "6,5"}, "244 x 244 pts", 57, 6.5, 43, 860, 860},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-ring", "ring.pdf"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Racer 15m.pol");
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::filesystem::remove(dir_ / "ring.pdf");
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::string quoted = "'" + (dir_ / "ring.pdf").string() + "'";
        const std::string info = (dir_ / "info.txt").string();
        ASSERT_EQ(std::system(("pdfinfo " + quoted + " > '" + info + "'").c_str()), 0);
        EXPECT_NE(readBytes(info).find("Page size:       " + c.pageSize), std::string::npos)
            << readBytes(info);
        const std::string drawn = (dir_ / "drawn").string();
        ASSERT_EQ(
            std::system(
                ("pdftoppm -gray -png -r 254 -singlefile " + quoted + " '" + drawn + "'").c_str()),
            0);
        const QImage image(QString::fromStdString(drawn + ".png"));
        ASSERT_FALSE(image.isNull());
        // The PDF rounds the page to whole points (0.35 mm): within 2 dots.
        EXPECT_NEAR(image.width(), c.width, 2);
        EXPECT_NEAR(image.height(), c.height, 2);
        const int centre = static_cast<int>(std::lround(c.centreMm * 10));
        int upRun = 0;
        int downRun = 0;
        const double up = darkRunMiddle(image, centre, centre, 0, -1, &upRun);
        const double down = darkRunMiddle(image, centre, centre, 0, 1, &downRun);
        // Only the circle's line, 0.3 mm wide, is met.
        EXPECT_LE(upRun, 5);
        EXPECT_LE(downRun, 5);
        EXPECT_NEAR((up + down) / 10, c.dialMm, 0.2);
        EXPECT_NEAR(up, c.dialMm * 5, 1.5);
        int edgeRun = 0;
        const double outerTop = darkRunMiddle(image, centre, 0, 0, 1, &edgeRun);
        EXPECT_LE(edgeRun, 5);
        EXPECT_NEAR((centre - up - outerTop) / 10, c.bandMm, 0.2);
    }
}

// A word of a PDF page and its box, in points from the top left, as
// pdftotext -bbox gives them.
struct WordBox {
    double left, top, right, bottom;
    std::string word;
};

std::vector<WordBox> wordBoxes(const std::string& xhtml) {
    std::vector<WordBox> boxes;
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>");
    for (auto it = std::sregex_iterator(xhtml.begin(), xhtml.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        boxes.push_back({std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                         std::stod(match[4]), match[5]});
    }
    return boxes;
}

bool overlap(const WordBox& a, const WordBox& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

TEST_F(RingCommand, TheIndexIsWrittenWithItsSpeedAndNoNumberBesideIt) {
    // The index shows the minimum-sink speed -b / (2a) = 0.08784 / 0.0044064
    // = 19.934 m/s = 71.76 km/h = 38.75 kt, written whole. The default ring
    // (57 mm dial, 7 mm band, 8 mm margin) has its centre at 43.5 mm =
    // 123.3 pt and its band, at the index on the left, from 8.5 to 15 mm
    // (24.1 to 42.5 pt). The first numbered marks, 80 km/h and 40 kt, lie
    // within 7° of the index, where their numbers would run into it.
    struct Case {
        std::vector<std::string> options;
        std::string index;
    };
    const Case cases[] = {{{}, "72"}, {{"--units", "knots"}, "39"}};
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-ring", "ring.pdf"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Test.pol");
        SCOPED_TRACE(::testing::PrintToString(arguments));
        ASSERT_EQ(run(arguments).exitCode, 0);
        const std::string page = (dir_ / "ring.pdf").string();
        const std::string words = (dir_ / "words.html").string();
        ASSERT_EQ(std::system(("pdftotext -bbox '" + page + "' '" + words + "'").c_str()), 0);
        const auto boxes = wordBoxes(readBytes(words));
        const auto index = std::find_if(boxes.begin(), boxes.end(),
                                        [&](const WordBox& box) { return box.word == c.index; });
        ASSERT_NE(index, boxes.end()) << readBytes(words);
        EXPECT_GT(index->left, 24.1);
        EXPECT_LT(index->right, 42.5);
        EXPECT_NEAR((index->top + index->bottom) / 2, 123.3, 3);
        // The triangle: 2.33 mm (6.6 pt) deep from the cut-out, 2.1 mm (6 pt)
        // wide.
        const WordBox triangle{42.5 - 6.6, 123.3 - 3, 42.5, 123.3 + 3, "index"};
        EXPECT_FALSE(overlap(*index, triangle));
        for (const WordBox& box : boxes) {
            if (&box == &*index) continue;
            EXPECT_FALSE(overlap(box, *index)) << box.word;
            EXPECT_FALSE(overlap(box, triangle)) << box.word;
        }
    }
}

TEST_F(RingCommand, SvgInMillimetres) {
    const auto result = run({"--speed-ring", "ring.svg", "--dial", "80", "Racer 15m.pol"});
    // 80 + 2 · 7 + 2 · 8 = 110 mm.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    QXmlStreamReader reader(QByteArray::fromStdString(readBytes(dir_ / "ring.svg")));
    double mmPerUnit = 0;
    std::vector<double> diameters;  // mm
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto attributes = reader.attributes();
        if (reader.name() == QLatin1String("svg")) {
            EXPECT_EQ(attributes.value("width").toString(), "110mm");
            EXPECT_EQ(attributes.value("height").toString(), "110mm");
            const auto box = attributes.value("viewBox").toString().split(' ');
            ASSERT_EQ(box.size(), 4);
            mmPerUnit = 110 / box[2].toDouble();
        }
        if (reader.name() == QLatin1String("circle"))
            diameters.push_back(2 * attributes.value("r").toDouble() * mmPerUnit);
    }
    EXPECT_FALSE(reader.hasError());
    // The cut-out and the cutting line 7 mm outside it.
    ASSERT_EQ(diameters.size(), 2u);
    EXPECT_NEAR(diameters[0], 80, 1e-9);
    EXPECT_NEAR(diameters[1], 94, 1e-9);
}

TEST_F(RingCommand, ErrorsWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;  // the first line of standard error
    };
    const std::vector<Case> cases = {
        {{"--speed-ring", "ring.png", "Test.pol"},
         2,
         "glimra: the speed ring's file 'ring.png' must end in .pdf or .svg"},
        {{"--speed-ring", "ring.pdf", "Test.pol", "Racer 15m.pol"},
         2,
         "glimra: --speed-ring takes exactly one polar file"},
        {{"--speed-ring", "ring.pdf", "--dial", "20", "Test.pol"},
         2,
         "glimra: the dial '20' must be a diameter from 30 to 150 mm"},
        {{"--speed-ring", "ring.pdf", "--band", "2.9", "Test.pol"},
         2,
         "glimra: the band '2.9' must be a width from 3 to 20 mm"},
        {{"--speed-ring", "ring.pdf", "--band", "20.5", "Test.pol"},
         2,
         "glimra: the band '20.5' must be a width from 3 to 20 mm"},
        {{"--speed-ring", "ring.pdf", "--band", "wide", "Test.pol"},
         2,
         "glimra: the band 'wide' must be a width from 3 to 20 mm"},
        {{"--speed-card", "ring.pdf", "--band", "7", "Test.pol"},
         2,
         "glimra: --band belongs to --speed-ring"},
        {{"--speed-ring", "ring.pdf", "--range", "0", "Test.pol"},
         2,
         "glimra: the range '0' must be a reading from 0.5 to 50"},
        {{"--speed-ring", "ring.pdf", "--sweep", "360", "Test.pol"},
         2,
         "glimra: the sweep '360' must be from 90 to 340 degrees"},
        {{"--speed-ring", "ring.pdf", "--mc", "2", "Test.pol"},
         2,
         "glimra: --mc belongs to --speed-to-fly, --final-glide, --speed-card and --flight-chart"},
        {{"--speed-ring", "ring.pdf", "--scale", "2", "Test.pol"},
         2,
         "glimra: --scale belongs to --chart or --flight-chart with a .png file"},
        {{"--speed-ring", "ring.pdf", "--airmass", "1", "Test.pol"},
         2,
         "glimra: --airmass belongs to --speed-to-fly, --final-glide, --speed-card and "
         "--flight-chart"},
        {{"--speed-card", "ring.pdf", "--netto", "Test.pol"},
         2,
         "glimra: --netto belongs to --speed-ring"},
        {{"--speed-ring", "ring.pdf", "Flat.pol"},
         1,
         "glimra: Flat.pol: no speed ring: the polar has no minimum sink, its curve does not "
         "bend upwards"},
        {{"--speed-ring", "ring.pdf", "Missing.pol"},
         1,
         "glimra: Missing.pol: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(exists("ring.pdf"));
        EXPECT_FALSE(exists("ring.png"));
    }
}

}  // namespace
}  // namespace polar
