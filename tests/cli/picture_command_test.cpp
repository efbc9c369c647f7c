// --chart and --speed-card run as a process without a display: the usage
// errors, the pictures read back by the toolkit's PNG and XML readers and by
// a PDF text extraction, and the card's numbers against --speed-to-fly.
#include <gtest/gtest.h>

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
        {{"--chart", "out.png", "--mass", "500", "--ballast", "50", "Racer 15m.pol"},
         "--mass and --ballast exclude each other"},
        {{"--chart", "out.png", "--units", "knots", "Racer 15m.pol"},
         "--units belongs to --speed-to-fly, --speed-card, --speed-ring and --flight-chart"},
        {{"--chart", "out.png", "--bugs", "100", "Racer 15m.pol"},
         "the bugs '100' must be a percentage from 0 to below 100"},
        {{"--speed-card", "out.pdf"}, "--speed-card takes exactly one polar file"},
        {{"--speed-card", "out.pdf", "Racer 15m.pol", "Twin Trainer.pol"},
         "--speed-card takes exactly one polar file"},
        {{"--speed-card", "out.png", "Racer 15m.pol"},
         "the speed card's file 'out.png' must end in .pdf"},
        {{"--speed-card", "out.pdf", "--mass", "500", "Racer 15m.pol"},
         "--mass belongs to --speed-to-fly, --summary, --table, --chart, --speed-ring and "
         "--flight-chart"},
        {{"--speed-card", "out.pdf", "--wing-loading", "40", "Racer 15m.pol"},
         "--wing-loading belongs to --table and --chart"},
        {{"--speed-card", "out.pdf", "--airmass", "1", "Racer 15m.pol"},
         "--airmass belongs to --speed-to-fly and --flight-chart"},
        {{"--chart", "out.png", "--speed-card", "out.pdf", "Racer 15m.pol"},
         "only one of the modes can be given at a time"},
        {{"--summary", "--ballast", "10", "--units", "knots", "Racer 15m.pol"},
         "--units belongs to --speed-to-fly, --speed-card, --speed-ring and --flight-chart"},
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
    };
    // Racer 15m: 525 kg on 10.5 m²; Twin Trainer: 580 kg on 17.8 m².
    const std::vector<Move> moves = {
        {{}, {"50 kg/m²   Racer 15m", "32.58 kg/m²   Twin Trainer"}},
        // As "Set Wing Loading": the text typed, its comma a point.
        {{"--wing-loading", "42,5"}, {"42.5 kg/m²   Racer 15m", "42.5 kg/m²   Twin Trainer"}},
        // 625 / 10.5 = 59.524, 680 / 17.8 = 38.202.
        {{"--ballast", "100"}, {"59.52 kg/m²   Racer 15m", "38.2 kg/m²   Twin Trainer"}},
        {{"--mass", "400,5"}, {"38.14 kg/m²   Racer 15m", "22.5 kg/m²   Twin Trainer"}},
        {{"--bugs", "20"}, {"50 kg/m²   Racer 15m", "32.58 kg/m²   Twin Trainer"}},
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
    EXPECT_EQ(png("mass.png"), png("own.png"));
    EXPECT_EQ(png("ballast.png"), png("own.png"));
    // At 200 km/h (column 604.72) the clean polar sinks 2.55 m/s (row
    // 20 · 2.55 + 10 = 61 mm, 230.55); with 25 % bugs 3.40 m/s (78 mm, 294.80).
    EXPECT_EQ(png("own.png").pixelColor(603, 230), QColor(255, 0, 0));
    EXPECT_EQ(png("bugs.png").pixelColor(603, 294), QColor(255, 0, 0));
    EXPECT_NE(png("bugs.png").pixelColor(603, 230), QColor(255, 0, 0));
    EXPECT_NE(png("heavy.png"), png("own.png"));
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
    EXPECT_EQ(result.err.rfind("glimra: no such folder/card.pdf: ", 0), 0u) << result.err;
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
        EXPECT_EQ(cardRows(text, tables.size()), expected) << text;
        EXPECT_NE(text.find("Dry: " + titles.front()), std::string::npos) << titles.front();
        if (ballast) {
            EXPECT_NE(text.find("water: " + titles[1]), std::string::npos) << titles[1];
        }
    }
}

TEST_F(PictureCommand, TheCardsFiguresAreTheSummarys) {
    // --summary: best L/D 43.5 at 102.6 km/h, minimum sink 0.579 m/s at 78.7.
    ASSERT_EQ(run({"--speed-card", "card.pdf", "Racer 15m.pol"}).exitCode, 0);
    const std::string text = tool("pdftotext -layout", "card.pdf");
    EXPECT_NE(text.find("43.5 at 102.6"), std::string::npos) << text;
    EXPECT_NE(text.find("0.58 at 78.7"), std::string::npos) << text;
    EXPECT_NE(text.find("Dry: 525.0 kg, 50.00 kg/m²"), std::string::npos) << text;
}

TEST_F(PictureCommand, APolarWithoutSpeedToFlyGivesNoCard) {
    const auto result = run({"--speed-card", "card.pdf", "Flat.pol"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "glimra: Flat.pol: no speed to fly: the polar has no minimum sink, its curve does "
              "not bend upwards\n");
    EXPECT_FALSE(exists("card.pdf"));
    const auto broken = run({"--speed-card", "card.pdf", "Equal.pol"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err, "glimra: Equal.pol: The three speeds must differ\n");
    EXPECT_FALSE(exists("card.pdf"));
}

}  // namespace
}  // namespace polar
