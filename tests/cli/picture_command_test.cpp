// --chart and --speed-card run as a process without a display: the usage
// errors, the pictures read back by the toolkit's PNG and XML readers and by
// a PDF text extraction, and the card's numbers against --speed-to-fly.
#include <gtest/gtest.h>

#include <regex>

#include <QImage>
#include <QXmlStreamReader>

#include <cstdio>
#include <sstream>

#include "program_run.h"
#include "text_columns.h"

namespace polar {
namespace {

using namespace testing;

const char* const kExamples[] = {"E-Glider 2m.pol", "Open Class 26m.pol", "Racer 15m.pol",
                                 "Twin Trainer.pol", "Vintage Wood.pol"};

// A folder with the example polars, two that give no curve and one without
// a minimum sink.
class PictureCommand : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* example : kExamples)
            std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / example,
                                       dir_ / example);
        writeBytes(dir_ / "Equal.pol",
                   polarFileBytes("Equal", "90 90 180 0.6 0.7 2.1", "300", "10"));
        writeBytes(dir_ / "No Area.pol",
                   polarFileBytes("No Area", "90 130 180 0.6 1.0 2.1", "300", "0"));
        // a = 0: a straight line has no minimum sink.
        writeBytes(dir_ / "Flat.pol",
                   polarFileBytes("Flat", "80 120 160 0.6 1.0 1.4", "300", "10"));
    }

    ProgramRun run(const std::vector<std::string>& arguments,
                   const std::string& locale = "C.UTF-8") const {
        return runProgram(arguments, dir_.path(), locale);
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

    QImage png(const std::string& name) const {
        return QImage(QString::fromStdString((dir_ / name).string()))
            .convertToFormat(QImage::Format_RGB32);
    }

    // What a poppler tool prints for a file of the folder.
    std::string tool(const std::string& command, const std::string& name) const {
        const bool toText = command.rfind("pdftotext", 0) == 0;
        const std::string line =
            command + " '" + (dir_ / name).string() + (toText ? "' - 2>&1" : "' 2>&1");
        std::string text;
        if (FILE* pipe = ::popen(line.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                text.append(buffer, count);
            ::pclose(pipe);
        }
        return text;
    }

    TempDir dir_;
};

// The texts of an SVG file's text elements, blanks at their ends trimmed.
std::vector<std::string> svgTexts(const std::string& bytes, std::string* viewBox = nullptr) {
    std::vector<std::string> texts;
    QXmlStreamReader reader(QByteArray::fromStdString(bytes));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("svg") && viewBox)
            *viewBox = reader.attributes().value("viewBox").toString().toStdString();
        if (reader.name() == QLatin1String("text"))
            texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements)
                                .trimmed()
                                .toStdString());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A line of pdfinfo's report: "Pages:           1" gives "1" for "Pages".
std::string infoValue(const std::string& info, const std::string& key) {
    const std::size_t at = info.find("\n" + key + ":");
    if (at == std::string::npos) return "<none>";
    const std::size_t start = info.find_first_not_of(' ', at + key.size() + 2);
    return info.substr(start, info.find('\n', start) - start);
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// --- Usage errors ------------------------------------------------------------

struct UsageCase {
    std::vector<std::string> arguments;
    std::string message;  // after "glimra: "
    bool pointsToHelp = true;
};

TEST_F(PictureCommand, UsageErrorsWriteNothing) {
    const std::vector<UsageCase> cases = {
        {{"--chart", "out.png"}, "--chart takes one to five polar files"},
        {{"--chart", "out.png", "Racer 15m.pol", "Racer 15m.pol", "Racer 15m.pol", "Racer 15m.pol",
          "Racer 15m.pol", "Racer 15m.pol"},
         "--chart takes one to five polar files"},
        {{"--chart", "out.jpg", "Racer 15m.pol"},
         "the chart's file 'out.jpg' must end in .png, .svg or .pdf"},
        // The polar file forgotten in front of the output: never replaced.
        {{"--chart", "Racer 15m.pol", "Twin Trainer.pol"},
         "the chart's file 'Racer 15m.pol' must end in .png, .svg or .pdf"},
        {{"--chart", "out", "Racer 15m.pol"},
         "the chart's file 'out' must end in .png, .svg or .pdf"},
        {{"--chart", "out.png", "--scale", "4", "Racer 15m.pol"},
         "the scale '4' must be 1, 2 or 3"},
        {{"--chart", "out.png", "--scale", "0", "Racer 15m.pol"},
         "the scale '0' must be 1, 2 or 3"},
        {{"--chart", "out.png", "--scale", "1.5", "Racer 15m.pol"},
         "the scale '1.5' must be 1, 2 or 3"},
        {{"--chart", "out.svg", "--scale", "2", "Racer 15m.pol"},
         "--scale belongs to --chart or --flight-chart with a .png file"},
        {{"--summary", "--scale", "2", "Racer 15m.pol"},
         "--scale belongs to --chart or --flight-chart with a .png file"},
        // Said as --table says it.
        {{"--chart", "out.png", "--wing-loading", "0", "Racer 15m.pol"},
         "the wing loading '0' must be a number above 0",
         false},
        {{"--chart", "out.png", "--wing-loading", "40", "--mass", "500", "Racer 15m.pol"},
         "--wing-loading and --mass or --ballast exclude each other"},
        {{"--chart", "out.png", "--units", "knots", "Racer 15m.pol"},
         "--units belongs to --speed-to-fly, --final-glide, --speed-card, --speed-ring and "
         "--flight-chart"},
        {{"--chart", "out.png", "--bugs", "100", "Racer 15m.pol"},
         "the bugs '100' must be a percentage from 0 to below 100"},
        {{"--speed-card", "out.pdf"}, "--speed-card takes exactly one polar file"},
        {{"--speed-card", "out.pdf", "Racer 15m.pol", "Twin Trainer.pol"},
         "--speed-card takes exactly one polar file"},
        {{"--speed-card", "out.png", "Racer 15m.pol"},
         "the speed card's file 'out.png' must end in .pdf"},
        {{"--speed-card", "out.pdf", "--mass", "500", "Racer 15m.pol"},
         "--mass belongs to --speed-to-fly, --final-glide, --summary, --table, --chart, "
         "--speed-ring and --flight-chart"},
        {{"--speed-card", "out.pdf", "--wing-loading", "40", "Racer 15m.pol"},
         "--wing-loading belongs to --table and --chart"},
        {{"--chart", "out.png", "--airmass", "1", "Racer 15m.pol"},
         "--airmass belongs to --speed-to-fly, --final-glide, --speed-card and --flight-chart"},
        {{"--speed-card", "out.pdf", "--mc", "0:1:2:3:4:5:6:7:8:9:10:1:2:3:4:5", "Racer 15m.pol"},
         "--speed-card has room for 15 MacCready settings at most"},
        {{"--chart", "out.png", "--speed-card", "out.pdf", "Racer 15m.pol"},
         "only one of the modes can be given at a time"},
        {{"--summary", "--ballast", "10", "--units", "knots", "Racer 15m.pol"},
         "--units belongs to --speed-to-fly, --final-glide, --speed-card, --speed-ring and "
         "--flight-chart"},
    };
    for (const UsageCase& usage : cases) {
        std::string shown;
        for (const std::string& argument : usage.arguments) shown += argument + " ";
        SCOPED_TRACE(shown);
        const auto result = run(usage.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err,
                  "glimra: " + usage.message + "\n" +
                      (usage.pointsToHelp ? "Try 'glimra --help' for more information.\n" : ""));
        EXPECT_EQ(result.out, "");
        for (const char* name : {"out.png", "out.jpg", "out", "out.svg", "out.pdf"})
            EXPECT_FALSE(exists(name)) << name;
    }
    EXPECT_EQ(readBytes(dir_ / "Racer 15m.pol"),
              readBytes(std::filesystem::path(GLIMRA_EXAMPLES) / "Racer 15m.pol"));
}

// --- The chart -----------------------------------------------------------------

TEST_F(PictureCommand, PngAtOneTwoAndThreeTimesThePixels) {
    struct Scale {
        std::string option;
        QSize size;
        int dotsPerMeter;  // 96, 192 and 288 dpi: printed at the same size
    };
    const std::vector<Scale> scales = {
        {"1", {839, 302}, 3780}, {"2", {1678, 604}, 7560}, {"3", {2517, 906}, 11340}};
    for (const Scale& scale : scales) {
        SCOPED_TRACE("--scale " + scale.option);
        const auto result = run({"--chart", "CHART.PNG", "--scale", scale.option, "Racer 15m.pol"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        const QImage image(QString::fromStdString((dir_ / "CHART.PNG").string()));
        EXPECT_EQ(image.size(), scale.size);
        EXPECT_EQ(image.dotsPerMeterX(), scale.dotsPerMeter);
        EXPECT_EQ(image.dotsPerMeterY(), scale.dotsPerMeter);
        // The red legend line of curve 1 at 167.5 mm, 50 mm: 633.07 and 188.98
        // pixels at scale 1, 3 pixels (at 2: 6) wide.
        const int factor = scale.size.width() / 839;
        const QPoint legend(633 * factor + factor / 2, 189 * factor);
        EXPECT_EQ(image.pixelColor(legend), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(legend + QPoint(0, 3 * factor)), QColor(255, 255, 255));
    }
}

TEST_F(PictureCommand, SvgWithTheLegendsAsText) {
    const auto result = run({"--chart", "chart.svg", "Racer 15m.pol", "Twin Trainer.pol",
                             "Open Class 26m.pol", "Vintage Wood.pol", "E-Glider 2m.pol"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    std::string viewBox;
    const auto texts = svgTexts(readBytes(dir_ / "chart.svg"), &viewBox);
    EXPECT_EQ(viewBox, "0 0 839 302");
    // The wing loadings as the window's field shows them: weight / area.
    for (const char* legend :
         {"50 kg/m²   Racer 15m", "32.58 kg/m²   Twin Trainer", "46.88 kg/m²   Open Class 26m",
          "16.25 kg/m²   Vintage Wood", "4 kg/m²   E-Glider 2m", "50", "150", "200", "km/h", "3"})
        EXPECT_TRUE(contains(texts, legend)) << legend;
    // Each text once, though the frame is drawn with every curve; none of
    // the labels below the chart area.
    EXPECT_EQ(texts.size(), 21u + 5u);
    for (const char* hidden : {"4", "5", "m/s"}) EXPECT_FALSE(contains(texts, hidden)) << hidden;
}

// The description and every text element of an SVG, read by an XML reader.
struct SvgWords {
    bool parsed = false;
    std::string error;
    std::string title;
    std::string description;
    std::vector<std::string> texts;
};

SvgWords svgWords(const std::string& bytes) {
    SvgWords words;
    QXmlStreamReader reader(QByteArray::fromStdString(bytes));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("desc"))
            words.description = reader.readElementText().toStdString();
        else if (reader.name() == QLatin1String("title"))
            words.title = reader.readElementText().toStdString();
        else if (reader.name() == QLatin1String("text"))
            words.texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements)
                                      .trimmed()
                                      .toStdString());
    }
    words.parsed = !reader.hasError();
    words.error = reader.errorString().toStdString();
    return words;
}

TEST_F(PictureCommand, EveryNameInAnSvgIsTextOfWellFormedXml) {
    struct NameCase {
        std::string fileName;
        std::string shown;   // in the description
        std::string legend;  // a text element of the legend
    };
    // A control character becomes a blank; the XML reader gives back the
    // characters that were escaped.
    const std::vector<NameCase> cases = {
        {"A&B.pol", "A&B", "50 kg/m\xC2\xB2   A&B"},
        {"x<y>z.pol", "x<y>z", "50 kg/m\xC2\xB2   x<y>z"},
        {"say \"hi\" it's.pol", "say \"hi\" it's", "50 kg/m\xC2\xB2   say \"hi\" it's"},
        {"bell\x01\x7F end.pol", "bell   end", "50 kg/m\xC2\xB2   bell   end"},
        {"&amp;<!--.pol", "&amp;<!--", "50 kg/m\xC2\xB2   &amp;<!--"},
        {"Caf\xC3\xA9.pol", "Caf\xC3\xA9", "50 kg/m\xC2\xB2   Caf\xC3\xA9"},
        // Hebrew, right to left: the toolkit gives it a text element of its own.
        {"\xD7\x93\xD7\x90\xD7\x95\xD7\x9F.pol", "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F",
         "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F"},
    };
    for (const NameCase& name : cases) {
        SCOPED_TRACE(name.fileName);
        std::filesystem::copy_file(dir_ / "Racer 15m.pol", dir_ / name.fileName);
        const auto result = run({"--chart", "names.svg", name.fileName});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const SvgWords words = svgWords(readBytes(dir_ / "names.svg"));
        ASSERT_TRUE(words.parsed) << words.error;
        EXPECT_EQ(words.description, "sink rate over airspeed of " + name.shown);
        EXPECT_TRUE(contains(words.texts, name.legend)) << words.texts.back();
    }
}

TEST_F(PictureCommand, EverySvgModeWritesAMarkupNameAsText) {
    // The polar's own name, from its file's first line, in each picture's
    // title or description: the file stays well-formed XML.
    writeBytes(dir_ / "markup.pol",
               "Bad <&> \"x\"\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n");
    const struct {
        const char* mode;
        std::string title;
        std::string description;  // its start: the program's version follows "glimra "
    } cases[] = {
        {"--flight-chart", "Flight chart", "sink over airspeed of Bad <&> \"x\""},
        {"--speed-ring", "Speed ring: Bad <&> \"x\"", "glimra "},
        {"--chart", "Polar chart", "sink rate over airspeed of markup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::filesystem::remove(dir_ / "markup.svg");
        const auto result = run({c.mode, "markup.svg", "markup.pol"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const SvgWords words = svgWords(readBytes(dir_ / "markup.svg"));
        ASSERT_TRUE(words.parsed) << words.error;
        EXPECT_EQ(words.title, c.title);
        EXPECT_EQ(words.description.substr(0, c.description.size()), c.description);
    }
}

TEST_F(PictureCommand, PdfWithTheLegendsAsText) {
    const auto result = run({"--chart", "chart.Pdf", "Racer 15m.pol", "Vintage Wood.pol"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    const std::string info = tool("pdfinfo", "chart.Pdf");
    EXPECT_EQ(infoValue(info, "Pages"), "1");
    // 839 × 302 pixels at 96 dpi: 629.25 × 226.5 points, in whole points.
    EXPECT_EQ(infoValue(info, "Page size"), "629 x 227 pts");
    const std::string text = tool("pdftotext -layout", "chart.Pdf");
    // The extraction joins the words of a line with one blank.
    for (const char* words : {"50 kg/m² Racer 15m", "16.25 kg/m² Vintage Wood", "200 km/h"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

TEST_F(PictureCommand, TheOptionsMoveEveryPolarAndTheLegendSaysTheLoadingDrawn) {
    struct Move {
        std::vector<std::string> options;
        std::vector<std::string> legends;
        std::string note;  // what the chart says was applied; empty: nothing
    };
    // Racer 15m: 525 kg on 10.5 m²; Twin Trainer: 580 kg on 17.8 m².
    const std::vector<Move> moves = {
        {{}, {"50 kg/m²   Racer 15m", "32.58 kg/m²   Twin Trainer"}, ""},
        // As "Set Wing Loading": the text typed, its comma a point.
        {{"--wing-loading", "42,5"}, {"42.5 kg/m²   Racer 15m", "42.5 kg/m²   Twin Trainer"}, ""},
        // 625 / 10.5 = 59.524, 680 / 17.8 = 38.202.
        {{"--ballast", "100"},
         {"59.52 kg/m²   Racer 15m", "38.2 kg/m²   Twin Trainer"},
         "Flown: 100 l water"},
        {{"--mass", "400,5"},
         {"38.14 kg/m²   Racer 15m", "22.5 kg/m²   Twin Trainer"},
         "Flown: 400.5 kg"},
        {{"--bugs", "20"},
         {"50 kg/m²   Racer 15m", "32.58 kg/m²   Twin Trainer"},
         "Flown: bugs 20 %"},
        // 300 + 100 = 400 kg: 38.1 and 22.47 kg/m².
        {{"--mass", "300", "--ballast", "100", "--bugs", "10%"},
         {"38.1 kg/m²   Racer 15m", "22.47 kg/m²   Twin Trainer"},
         "Flown: 300 kg dry + 100 l water, bugs 10 %"},
        {{"--wing-loading", "42,5", "--bugs", "5"},
         {"42.5 kg/m²   Racer 15m", "42.5 kg/m²   Twin Trainer"},
         "Flown: bugs 5 %"},
    };
    for (const Move& move : moves) {
        std::vector<std::string> arguments{"--chart", "moved.svg"};
        arguments.insert(arguments.end(), move.options.begin(), move.options.end());
        arguments.insert(arguments.end(), {"Racer 15m.pol", "Twin Trainer.pol"});
        SCOPED_TRACE(arguments.size() > 2 ? arguments[2] : "no option");
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto texts = svgTexts(readBytes(dir_ / "moved.svg"));
        for (const std::string& legend : move.legends)
            EXPECT_TRUE(contains(texts, legend)) << legend;
        const auto flown = std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.rfind("Flown", 0) == 0;
        });
        EXPECT_EQ(flown, move.note.empty() ? 0 : 1);
        if (!move.note.empty()) {
            EXPECT_TRUE(contains(texts, move.note)) << move.note;
        }
    }
}

TEST_F(PictureCommand, AMassMoveDrawsFromTheSameListAsAPick) {
    // At its own weight a polar draws exactly as picked; heavier or with
    // bugs it draws lower.
    ASSERT_EQ(run({"--chart", "own.png", "Racer 15m.pol"}).exitCode, 0);
    ASSERT_EQ(run({"--chart", "mass.png", "--mass", "525", "Racer 15m.pol"}).exitCode, 0);
    ASSERT_EQ(run({"--chart", "ballast.png", "--ballast", "0", "Racer 15m.pol"}).exitCode, 0);
    ASSERT_EQ(run({"--chart", "heavy.png", "--ballast", "150", "Racer 15m.pol"}).exitCode, 0);
    ASSERT_EQ(run({"--chart", "bugs.png", "--bugs", "25", "Racer 15m.pol"}).exitCode, 0);
    // At its own weight nothing was applied that the chart need say.
    EXPECT_EQ(png("mass.png"), png("own.png"));
    EXPECT_EQ(png("ballast.png"), png("own.png"));
    // At 200 km/h (column 604.72) the clean polar sinks 2.55 m/s (row
    // 20 · 2.55 + 10 = 61 mm, 230.55); with 25 % bugs 3.40 m/s (78 mm, 294.80).
    EXPECT_EQ(png("own.png").pixelColor(603, 230), QColor(255, 0, 0));
    EXPECT_EQ(png("bugs.png").pixelColor(603, 294), QColor(255, 0, 0));
    EXPECT_NE(png("bugs.png").pixelColor(603, 230), QColor(255, 0, 0));
    EXPECT_NE(png("heavy.png"), png("own.png"));

    // Moved to 42.5 kg/m² (k = sqrt(42.5 / 50) = 0.92195), 150 km/h (column
    // 415.74) is the own polar's 162.70, where it sinks 1.5242 m/s: 1.4052
    // m/s moved (row 38.10 mm, 144.02), 1.7565 with 20 % bugs (45.13 mm,
    // 170.57).
    ASSERT_EQ(run({"--chart", "loading.png", "--wing-loading", "42,5", "Racer 15m.pol"}).exitCode,
              0);
    ASSERT_EQ(run({"--chart", "loading-bugs.png", "--wing-loading", "42,5", "--bugs", "20",
                   "Racer 15m.pol"})
                  .exitCode,
              0);
    EXPECT_EQ(png("loading.png").pixelColor(415, 144), QColor(255, 0, 0));
    EXPECT_EQ(png("loading-bugs.png").pixelColor(415, 170), QColor(255, 0, 0));
    EXPECT_NE(png("loading-bugs.png").pixelColor(415, 144), QColor(255, 0, 0));
}

TEST_F(PictureCommand, APolarWithoutACurveIsNamedAndTheOthersDrawn) {
    const auto result = run({"--chart", "chart.png", "Racer 15m.pol", "Equal.pol", "Gone.pol",
                             "No Area.pol", "Twin Trainer.pol"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "glimra: Equal.pol: The three speeds must differ\n"
              "glimra: Gone.pol: No such file or directory\n"
              "glimra: No Area.pol: the wing loading cannot be computed from its weight and "
              "wing area\n");
    // The two that draw are curves 1 and 2, as picking the same files would
    // draw them: red and green legend lines at 50 and 55 mm (rows 188.98 and
    // 207.87), nothing at 60 mm (226.77).
    const QImage chart = png("chart.png");
    EXPECT_EQ(chart.pixelColor(633, 189), QColor(255, 0, 0));
    EXPECT_EQ(chart.pixelColor(633, 208), QColor(0, 128, 0));
    EXPECT_EQ(chart.pixelColor(633, 227), QColor(255, 255, 255));
}

TEST_F(PictureCommand, NoCurveNoPicture) {
    const auto result = run({"--chart", "chart.png", "Equal.pol", "Gone.pol"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "glimra: Equal.pol: The three speeds must differ\n"
              "glimra: Gone.pol: No such file or directory\n"
              "glimra: chart.png: not written: no polar gives a curve\n");
    EXPECT_FALSE(exists("chart.png"));
}

TEST_F(PictureCommand, ThePictureIsWrittenAsEveryFileOfTheProgram) {
    // A link under the name is replaced, never written through.
    writeBytes(dir_ / "theirs.svg", "theirs");
    std::filesystem::create_symlink("theirs.svg", dir_ / "chart.svg");
    ASSERT_EQ(run({"--chart", "chart.svg", "Racer 15m.pol"}).exitCode, 0);
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir_ / "chart.svg")));
    EXPECT_EQ(readBytes(dir_ / "theirs.svg"), "theirs");
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();

    const auto result = run({"--speed-card", "no such folder/card.pdf", "Racer 15m.pol"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "glimra: no such folder/card.pdf: The file 'card.pdf' could not be written in the "
              "folder 'no such folder': No such file or directory\n");
    const auto chart = run({"--chart", "no such folder/chart.svg", "Racer 15m.pol"});
    EXPECT_EQ(chart.exitCode, 1);
    EXPECT_EQ(chart.err,
              "glimra: no such folder/chart.svg: The file 'chart.svg' could not be written in the "
              "folder 'no such folder': No such file or directory\n");
}

// --- The speed card --------------------------------------------------------

// The rows of a --speed-to-fly table: MacCready, speed and average speed,
// read under the header's columns of those names.
std::vector<std::vector<std::string>> speedToFlyRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::string header;
    for (const std::string& line : linesOf(text)) {
        if (line.rfind("MC ", 0) == 0) {
            header = line;
        } else if (line.empty()) {
            header.clear();  // the table's end
        } else if (!header.empty()) {
            rows.push_back({alignedCell(header, line, "MC"), alignedCell(header, line, "Speed"),
                            alignedCell(header, line, "Average")});
        }
    }
    return rows;
}

// The table rows of a card's text: MacCready, then speed and average for
// each way of flying; a speed beyond the polar's points loses its "*".
std::vector<std::vector<std::string>> cardRows(const std::string& text, std::size_t ways) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : linesOf(text)) {
        auto words = wordsOf(line);
        if (words.size() != 1 + 2 * ways || !std::isdigit(static_cast<unsigned char>(words[0][0])))
            continue;
        for (std::string& word : words)
            if (word.back() == '*') word.pop_back();
        rows.push_back(words);
    }
    return rows;
}

std::string commaToPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

struct CardCase {
    std::vector<std::string> options;
    std::string locale;
    std::string unitsLine;
};

TEST_F(PictureCommand, TheCardShowsTheNumbersOfSpeedToFly) {
    const std::vector<CardCase> cases = {
        {{}, "C.UTF-8", "Speeds in km/h, MacCready and sink in m/s"},
        {{"--ballast", "100"}, "C.UTF-8", "Speeds in km/h, MacCready and sink in m/s"},
        {{"--ballast", "80", "--bugs", "15", "--units", "knots"},
         "C.UTF-8",
         "Speeds, MacCready and sink in knots"},
        {{"--ballast", "40,5", "--bugs", "10"},
         "de_DE.UTF-8",
         "Speeds in km/h, MacCready and sink in m/s"},
        {{"--speed-units", "kt", "--climb-units", "m/s"},
         "C.UTF-8",
         "Speeds in kt, MacCready and sink in m/s"},
        {{"--ballast", "50", "--speed-units", "mph", "--climb-units", "fpm"},
         "C.UTF-8",
         "Speeds in mph, MacCready and sink in fpm"},
    };
    for (const CardCase& card : cases) {
        std::vector<std::string> arguments{"--speed-card", "card.pdf"};
        arguments.insert(arguments.end(), card.options.begin(), card.options.end());
        arguments.push_back("Racer 15m.pol");
        SCOPED_TRACE(arguments.size() > 3 ? arguments[3] + " in " + card.locale : card.locale);
        const auto made = run(arguments, card.locale);
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_EQ(made.out + made.err, "");
        const std::string info = tool("pdfinfo", "card.pdf");
        EXPECT_EQ(infoValue(info, "Pages"), "1");
        // A6, 105 × 148 mm, in whole points.
        EXPECT_EQ(infoValue(info, "Page size"), "297 x 420 pts");
        const std::string text = tool("pdftotext -layout", "card.pdf");
        EXPECT_NE(text.find("Racer 15m"), std::string::npos) << text;
        EXPECT_NE(text.find(card.unitsLine), std::string::npos) << text;

        // The same options on --speed-to-fly, dry and with the ballast.
        std::vector<std::string> dry{"--speed-to-fly"};
        std::vector<std::string> wet{"--speed-to-fly"};
        bool ballast = false;
        for (std::size_t i = 0; i < card.options.size(); i += 2) {
            const bool water = card.options[i] == "--ballast";
            ballast = ballast || water;
            for (auto* words : {&dry, &wet})
                if (!water || words == &wet)
                    words->insert(words->end(), {card.options[i], card.options[i + 1]});
        }
        std::vector<std::vector<std::vector<std::string>>> tables;
        std::vector<std::string> titles;
        for (auto* words : {&dry, &wet}) {
            if (words == &wet && !ballast) break;
            words->push_back("Racer 15m.pol");
            const auto table = run(*words, card.locale);
            ASSERT_EQ(table.exitCode, 0) << table.err;
            tables.push_back(speedToFlyRows(table.out));
            // "Racer 15m, 525.0 kg, 50.00 kg/m²" and what follows it.
            const std::string title = linesOf(table.out).front();
            titles.push_back(title.substr(11, title.find("kg/m²") + 6 - 11));
        }
        ASSERT_EQ(tables.front().size(), 11u);
        std::vector<std::vector<std::string>> expected;
        for (std::size_t row = 0; row < 11; ++row) {
            std::vector<std::string> words = tables.front()[row];
            if (ballast)
                words.insert(words.end(), tables[1][row].begin() + 1, tables[1][row].end());
            expected.push_back(words);
        }
        // The card gives the speeds in whole km/h or kt, --speed-to-fly to a
        // tenth: each within half a unit and the tenth's rounding of it.
        const auto rows = cardRows(text, tables.size());
        ASSERT_EQ(rows.size(), expected.size()) << text;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            ASSERT_EQ(rows[row].size(), expected[row].size()) << text;
            EXPECT_EQ(rows[row][0], expected[row][0]);
            for (std::size_t cell = 1; cell < rows[row].size(); ++cell) {
                const std::string& shown = rows[row][cell];
                const std::string& exact = expected[row][cell];
                if (exact == "-") {
                    EXPECT_EQ(shown, "-");
                } else {
                    EXPECT_EQ(shown.find_first_of(".,"), std::string::npos) << shown;
                    EXPECT_NEAR(std::stod(shown), std::stod(commaToPoint(exact)), 0.55)
                        << shown << " for " << exact;
                }
            }
        }
        EXPECT_NE(text.find("Dry: " + titles.front()), std::string::npos) << titles.front();
        if (ballast) {
            EXPECT_NE(text.find("water: " + titles[1]), std::string::npos) << titles[1];
        }
    }
}

TEST_F(PictureCommand, TheCardsFiguresAreTheSummarys) {
    // --summary: best L/D 43.5 at 102.6 km/h, minimum sink 0.579 m/s at 78.7;
    // the card reads the speeds as an airspeed indicator is read. In knots
    // (by hand from a = 0.00173664 s/m, b = -0.07596, c = 1.41 m/s): best
    // glide at 28.494 m/s = 55.39 kt, minimum sink 0.5794 m/s = 1.126 kt at
    // 21.870 m/s = 42.51 kt.
    const struct {
        const char* units;
        const char* bestGlide;
        const char* minSink;
    } cases[] = {{"metric", "43.5 at 103", "0.58 at 79"}, {"knots", "43.5 at 55", "1.13 at 43"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        ASSERT_EQ(run({"--speed-card", "card.pdf", "--units", c.units, "Racer 15m.pol"}).exitCode,
                  0);
        const std::string text = tool("pdftotext -layout", "card.pdf");
        EXPECT_NE(text.find(c.bestGlide), std::string::npos) << text;
        EXPECT_NE(text.find(c.minSink), std::string::npos) << text;
        EXPECT_NE(text.find("Dry: 525.0 kg, 50.00 kg/m²"), std::string::npos) << text;
        std::filesystem::remove(dir_ / "card.pdf");
    }
}

TEST_F(PictureCommand, TheCardReadsAHalfAsEveryOutputDoes) {
    // A half of the wing loading at the second decimal reads the same on the
    // card as in --summary, --speed-to-fly and the Speed to Fly window:
    // 526.3125 kg on 10.5 m² is 50.125 exactly; 495 kg on 17.6 m² is 28.125,
    // held as 28.124999999999996, which a rule on the binary value rounds down.
    const struct {
        const char* weight;
        const char* area;
        const char* card;
        const char* csv;
    } cases[] = {{"526.3125", "10.5", "Dry: 526.3 kg, 50.13 kg/m\u00b2", "Half,50.13,"},
                 {"495", "17.6", "Dry: 495.0 kg, 28.13 kg/m\u00b2", "Half,28.13,"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        writeBytes(dir_ / "Half.pol",
                   polarFileBytes("Half", "80 120 160 0.606 0.99 1.918", c.weight, c.area));
        ASSERT_EQ(run({"--speed-card", "card.pdf", "Half.pol"}).exitCode, 0);
        const std::string text = tool("pdftotext -layout", "card.pdf");
        EXPECT_NE(text.find(c.card), std::string::npos) << text;
        const auto summary = run({"--summary", "--csv", "Half.pol"});
        EXPECT_NE(summary.out.find(c.csv), std::string::npos) << summary.out;
        std::filesystem::remove(dir_ / "card.pdf");
    }
}

// The words of a PDF page with their boxes, as pdftotext -bbox gives them.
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

// W = 0.001·V² - 0.05·V + 1.2 (m/s) through 90, 126 and 162 km/h, with a
// VNE of 40 m/s (144 km/h) that the speed to fly passes from MacCready 0.5 on.
const std::string kLimited =
    "PolarName=\"Limited\"\nPolarInformation=\"90,-0.575,126,-0.675,162,-0.975\"\n"
    "PolarReferenceMass=\"400\"\nPolarDryMass=\"350\"\nMaxBallast=\"100\"\n"
    "MaxSpeed=\"40\"\nWingArea=\"10\"\n";

TEST_F(PictureCommand, TheCardFliesVneWhereTheSpeedToFlyLiesAbove) {
    // A card is read in flight: a speed above VNE printed on it would be
    // flown. By hand, dry (400 kg): V(0) = 124.7 km/h; at VNE the sink is
    // 0.8 m/s, the average 40·m / (m + 0.8) m/s: 55.4 km/h at 0.5, 80.0 at 1.
    // With 50 l (k² = 450 / 400): V(0) = 132.3 km/h; at 144 km/h the sink is
    // k·W(144 / k) = 0.7813 m/s, the average 56.2 km/h at 0.5, 80.8 at 1.
    writeBytes(dir_ / "Limited.xcp", kLimited);
    const auto made = run({"--speed-card", "card.pdf", "--ballast", "50", "Limited.xcp"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out + made.err, "");
    const std::string text = tool("pdftotext -layout", "card.pdf");
    const auto rows = cardRows(text, 2);
    ASSERT_EQ(rows.size(), 11u) << text;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0.0", "125", "-", "132", "-"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"0.5", "144\u2020", "55", "144\u2020", "56"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1.0", "144\u2020", "80", "144\u2020", "81"}));
    for (std::size_t row = 1; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row][1], "144\u2020") << rows[row][0];
        EXPECT_EQ(rows[row][3], "144\u2020") << rows[row][0];
    }
    EXPECT_NE(text.find("\u2020 VNE, the glider's maximum speed: the speed to fly lies above it"),
              std::string::npos)
        << text;
    // A polar without a VNE has no such mark.
    ASSERT_EQ(run({"--speed-card", "card.pdf", "Racer 15m.pol"}).exitCode, 0);
    EXPECT_EQ(tool("pdftotext -layout", "card.pdf").find("\u2020"), std::string::npos);
}

TEST_F(PictureCommand, TheCardMarksAnAverageWhereTheCruiseClimbs) {
    // In air rising 0.7 m/s, by hand: MacCready 0 would fly sqrt((c - u) / a)
    // = 22.4 m/s, below minimum sink (25 m/s, 90 km/h, sinking 0.575 m/s):
    // the glider climbs at 90 km/h, and that is its average. MacCready 1
    // flies sqrt((c + 1 - u) / a) = 38.73 m/s (139 km/h), sinking 0.7635
    // m/s: 38.73 / (1 + 0.7635 - 0.7) = 36.42 m/s, 131 km/h on average.
    writeBytes(dir_ / "Limited.xcp", kLimited);
    const auto made =
        run({"--speed-card", "card.pdf", "--airmass", "0.7", "--mc", "0:1", "Limited.xcp"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string text = tool("pdftotext -layout", "card.pdf");
    const auto rows = cardRows(text, 1);
    ASSERT_EQ(rows.size(), 2u) << text;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0.0", "90", "90\u2021"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1.0", "139", "131"}));
    EXPECT_NE(text.find("\u2021 climbs in the cruise: no thermal needed"), std::string::npos)
        << text;
    // In still air no cruise climbs: no such mark.
    ASSERT_EQ(run({"--speed-card", "card.pdf", "--mc", "0:1", "Limited.xcp"}).exitCode, 0);
    EXPECT_EQ(tool("pdftotext -layout", "card.pdf").find("\u2021"), std::string::npos);
}

TEST_F(PictureCommand, NoTwoTextsOfACardOverlap) {
    // With ballast and bugs the footnote once ran into the footer; a card
    // with every line above the table and fifteen settings has the least
    // room. A6 is 297 × 420 pt.
    const std::vector<std::vector<std::string>> cases = {
        {"--ballast", "100", "--bugs", "10"},
        {"--ballast", "150", "--bugs", "25", "--units", "kts"},
        {"--ballast", "100", "--bugs", "10", "--airmass", "-0.5", "--altitude", "3000", "--mc",
         "0:0.5:1:1.5:2:2.5:3:3.5:4:4.5:5:5.5:6:6.5:7"},
        // Rising air: a third note under the table, for the climbing cruise.
        {"--ballast", "100", "--bugs", "10", "--airmass", "1", "--altitude", "3000", "--mc",
         "0:0.5:1:1.5:2:2.5:3:3.5:4:4.5:5:5.5:6:6.5:7"},
        {},
    };
    writeBytes(dir_ / "Limited.xcp", kLimited);
    for (const auto& options : cases) {
        for (const char* model : {"Racer 15m.pol", "Open Class 26m.pol", "Limited.xcp"}) {
            std::vector<std::string> arguments{"--speed-card", "card.pdf"};
            arguments.insert(arguments.end(), options.begin(), options.end());
            arguments.push_back(model);
            SCOPED_TRACE(std::string(model) + (options.empty() ? "" : " " + options[1]));
            ASSERT_EQ(run(arguments).exitCode, 0);
            const auto boxes = wordBoxes(tool("pdftotext -bbox", "card.pdf"));
            ASSERT_GT(boxes.size(), 80u);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const WordBox& a = boxes[i];
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= 297 && a.bottom <= 420)
                    << a.word;
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const WordBox& b = boxes[j];
                    const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                    const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                    EXPECT_FALSE(across > 0.01 && down > 0.01) << a.word << " and " << b.word;
                }
            }
        }
    }
}

TEST_F(PictureCommand, TheCardSaysTheAirItIsFlownIn) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, {"Still air; climbs at the MacCready setting"}},
        {{"--airmass", "-0,5"},
         {"Air between thermals sinking 0.5 m/s; climbs at the MacCready setting"}},
        {{"--units", "kt", "--airmass", "1"},
         {"Air between thermals rising 1 kt; climbs at the MacCready setting"}},
        {{"--altitude", "3000"},
         {"Still air; climbs at the MacCready setting",
          "Indicated speeds at 3000 m; sinks and averages true"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--speed-card", "card.pdf"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back("Racer 15m.pol");
        ASSERT_EQ(run(arguments).exitCode, 0);
        const std::string text = tool("pdftotext -layout", "card.pdf");
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    // At 3000 m (1/sqrt(σ) = 1.160799) MacCready 0 flies the best glide at
    // the indicated 103 km/h (102.6), sinking 0.579·1.160799 = 0.67 m/s at
    // minimum sink; MacCready 2 flies 153 km/h indicated (--speed-to-fly:
    // 152.9) for 100.6 km/h on average.
    ASSERT_EQ(
        run({"--speed-card", "card.pdf", "--altitude", "3000", "--mc", "0:2", "Racer 15m.pol"})
            .exitCode,
        0);
    const auto rows = cardRows(tool("pdftotext -layout", "card.pdf"), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0.0", "103", "-"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2.0", "153", "101"}));
    EXPECT_NE(tool("pdftotext -layout", "card.pdf").find("0.67 at 79"), std::string::npos);
}

TEST_F(PictureCommand, TheCardShowsANameInAnotherScriptWhole) {
    // A Hebrew name, held as UTF-8: drawn right to left and whole, and the
    // card's title says it too.
    const std::string hebrew = "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F";
    writeBytes(dir_ / "Hebrew.pol",
               polarFileBytes(hebrew + " 2", "80 120 160 0.606 0.99 1.918", "318", "10.5"));
    const auto made = run({"--speed-card", "card.pdf", "Hebrew.pol"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string text = tool("pdftotext -layout", "card.pdf");
    EXPECT_NE(text.find(hebrew), std::string::npos) << text;
    // The title is the first line of the report.
    EXPECT_EQ(infoValue("\n" + tool("pdfinfo", "card.pdf"), "Title"),
              "Speed card: " + hebrew + " 2");
}

TEST_F(PictureCommand, APolarWithoutSpeedToFlyGivesNoCard) {
    const auto result = run({"--speed-card", "card.pdf", "Flat.pol"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve does "
              "not bend upwards\n");
    EXPECT_FALSE(exists("card.pdf"));
    // Through 80/0.6, 100/0.01, 110/0.3: the minimum sink is -0.0017 m/s.
    writeBytes(dir_ / "Dip.pol", polarFileBytes("Dip", "80 100 110 0.6 0.01 0.3", "300", "10"));
    const auto dip = run({"--speed-card", "card.pdf", "Dip.pol"});
    EXPECT_EQ(dip.exitCode, 1);
    EXPECT_EQ(dip.err,
              "glimra: Dip.pol: no speed to fly: the polar's minimum sink is not above 0\n");
    EXPECT_FALSE(exists("card.pdf"));
    const auto broken = run({"--speed-card", "card.pdf", "Equal.pol"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "glimra: Equal.pol: The three speeds must differ\n");
    EXPECT_FALSE(exists("card.pdf"));
}

}  // namespace
}  // namespace polar
