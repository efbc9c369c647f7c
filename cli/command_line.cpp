/*
 * Turns the program's arguments into one Command. The bytes of each argument pass through
 * QCommandLineParser as Latin-1 characters and come back unchanged. The options that choose a mode
 * are reduced to one, and every other option is then checked against that mode before it is
 * stored. For this reason the mode is settled before any option reader runs, since each reader
 * asks it whether its options belong. The first wrong thing found ends the parse as a Command of
 * Mode::UsageError that carries only its message. Nothing is printed here; usageText and
 * versionText only build the help and version texts.
 */
#include "command_line.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include <QCommandLineParser>
#include <QStringList>

#include "compare_options.h"
#include "core/version.h"
#include "library/catalogue.h"
#include "library/polar_document.h"
#include "option_table.h"

namespace polar {
namespace {

// The most polars a chart holds, as the window's.
constexpr std::size_t kCurvesOnAChart = 5;

// The other fields keep their defaults: whatever was read before the error is dropped, so only
// mode and usageError carry meaning.
Command usageError(std::string text) {
    Command command;
    command.mode = Mode::UsageError;
    command.usageError = std::move(text);
    return command;
}

// The parser works on strings; each byte becomes the character of the same
// number (Latin-1) and back, so no byte is lost or changed on the way, and the
// option names, all ASCII, read the same.
QString charactersOf(const std::string& bytes) {
    // The length is passed along with the pointer, so a zero byte inside an argument is kept
    // rather than ending the text.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The parser knows every option of the table.
void addTableOptions(QCommandLineParser& parser) {
    // Each table entry becomes one parser option under its short word (when it has one) and its
    // long word. A non-empty value name makes the parser expect a value after the option; an empty
    // one makes the option a flag. No description is given here, because the help comes from
    // usageText.
    for (const OptionEntry& entry : commandLineOptions()) {
        QStringList names;
        if (!entry.shortWord.empty()) names << charactersOf(std::string(entry.shortWord));
        names << charactersOf(std::string(entry.word));
        parser.addOption(
            QCommandLineOption(names, QString(), charactersOf(std::string(entry.value))));
    }
}

// The file of --chart or --speed-card, and --scale, into `command`; the
// usage error when one is wrong or does not belong.
std::optional<std::string> readPictureOptions(const QCommandLineParser& parser, Command& command) {
    // After --log-polar or --fit, --chart only names the fit's picture, so it is optional there. A
    // name with another ending, such as 'fit.jpg', is refused before any file is read.
    if ((command.mode == Mode::LogPolar || command.mode == Mode::Fit) &&
        parser.isSet(QStringLiteral("chart"))) {
        command.picture = argumentBytes(parser.value(QStringLiteral("chart")));
        const auto format = pictureFormatOf(command.picture);
        if (!format)
            return "the chart's file '" + command.picture + "' must end in .png, .svg or .pdf";
        command.pictureFormat = *format;
    }
    // The ring and the flight chart take their file from the value of their own mode option, so
    // the file is always given.
    if (command.mode == Mode::SpeedRing || command.mode == Mode::FlightChart) {
        const bool ring = command.mode == Mode::SpeedRing;
        command.picture = argumentBytes(
            parser.value(ring ? QStringLiteral("speed-ring") : QStringLiteral("flight-chart")));
        const auto format = pictureFormatOf(command.picture);
        // With --csv the ring's marks are printed and no file is written.
        if (ring && !parser.isSet(QStringLiteral("csv")) &&
            (!format || format == PictureFormat::Png))
            return "the speed ring's file '" + command.picture + "' must end in .pdf or .svg";
        if (!ring && !format)
            return "the flight chart's file '" + command.picture +
                   "' must end in .png, .svg or .pdf";
        // Only a ring with --csv can reach this line with no known ending, for example
        // 'marks.txt'. It then gets Pdf, so pictureFormat always holds one of the three formats.
        command.pictureFormat = format.value_or(PictureFormat::Pdf);
    }
    // Here too the file is the value of the mode option itself. For a chart, the check below
    // refuses a missing format; for a card, it refuses anything but Pdf. Either way, format is set
    // before *format reads it.
    if (command.mode == Mode::Chart || command.mode == Mode::SpeedCard) {
        const bool chart = command.mode == Mode::Chart;
        command.picture = argumentBytes(
            parser.value(chart ? QStringLiteral("chart") : QStringLiteral("speed-card")));
        const auto format = pictureFormatOf(command.picture);
        if (chart && !format)
            return "the chart's file '" + command.picture + "' must end in .png, .svg or .pdf";
        if (!chart && format != PictureFormat::Pdf)
            return "the speed card's file '" + command.picture + "' must end in .pdf";
        command.pictureFormat = *format;
    }
    // This runs after the picture's format is known, since --scale needs a PNG. The mode is
    // checked first, so --log-polar --chart fit.png --scale 2 is refused even though its file is a
    // PNG. The text must be exactly 1, 2 or 3, so '02' or '2.0' are refused too.
    if (parser.isSet(QStringLiteral("scale"))) {
        if ((command.mode != Mode::Chart && command.mode != Mode::FlightChart) ||
            command.pictureFormat != PictureFormat::Png)
            return std::string("--scale belongs to --chart or --flight-chart with a .png file");
        const QString text = parser.value(QStringLiteral("scale"));
        if (text != "1" && text != "2" && text != "3")
            return "the scale '" + argumentBytes(text) + "' must be 1, 2 or 3";
        command.scale = text.toInt();
    }
    return std::nullopt;
}

// --glider-list, --check and the model and file of --glider into
// `command`; the usage error when one does not belong.
std::optional<std::string> readGliderOptions(const QCommandLineParser& parser, Command& command) {
    // --glider-list given with any other mode is a usage error, not an option that is silently
    // ignored.
    const bool list = command.mode == Mode::Gliders || command.mode == Mode::GliderPolar;
    if (parser.isSet(QStringLiteral("glider-list"))) {
        if (!list) return std::string("--glider-list belongs to --gliders and --glider");
        command.gliderList = argumentBytes(parser.value(QStringLiteral("glider-list")));
    }
    if (parser.isSet(QStringLiteral("check"))) {
        if (command.mode != Mode::Gliders) return std::string("--check belongs to --gliders");
        command.gliderCheck = true;
    }
    // For --glider, the option's value is the model. --output names the polar file to make, and
    // here it must end in .pol. --name, --weight and --area must be refused in this block, because
    // the fit's --output check in parseCommandLine skips this mode.
    if (command.mode == Mode::GliderPolar) {
        command.gliderModel = argumentBytes(parser.value(QStringLiteral("glider")));
        if (!parser.isSet(QStringLiteral("output")))
            return std::string("--glider needs --output FILE.pol");
        for (const QString& option :
             {QStringLiteral("name"), QStringLiteral("weight"), QStringLiteral("area")})
            if (parser.isSet(option))
                return std::string("--name, --weight and --area belong to --fit");
        command.gliderOutput = argumentBytes(parser.value(QStringLiteral("output")));
        // Only the last path component is judged, so a folder part such as 'out/' before the name
        // may be anything.
        if (!isPolarFileName(std::filesystem::path(command.gliderOutput).filename().string()))
            return "the output '" + command.gliderOutput + "' must be a file name ending in .pol";
    }
    return std::nullopt;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // "-abc" is one unknown option, not three short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addTableOptions(parser);
    // QCommandLineParser::parse treats its first word as the program's name, so a name is put
    // before the real arguments.
    QStringList words{QStringLiteral("glimra")};
    for (const std::string& argument : arguments) words << charactersOf(argument);
    // An unknown option, or an option that takes a value but has none, ends the parse here with
    // the parser's own error text.
    if (!parser.parse(words)) return usageError(argumentBytes(parser.errorText()));

    Command command;
    // Positional arguments keep their order. --convert depends on this, since it takes the second
    // one as OUT.
    for (const QString& file : parser.positionalArguments())
        command.files.push_back(argumentBytes(file));

    // The options that choose a mode; at most one may be given.
    const std::pair<const char*, Mode> modeOptions[] = {{"help", Mode::Help},
                                                        {"version", Mode::Version},
                                                        {"export-line", Mode::ExportLine},
                                                        {"table", Mode::Table},
                                                        {"summary", Mode::Summary},
                                                        {"import", Mode::Import},
                                                        {"fit", Mode::Fit},
                                                        {"export-plr", Mode::ExportPlr},
                                                        {"speed-to-fly", Mode::SpeedToFly},
                                                        {"final-glide", Mode::FinalGlide},
                                                        {"log-polar", Mode::LogPolar},
                                                        {"chart", Mode::Chart},
                                                        {"speed-card", Mode::SpeedCard},
                                                        {"gliders", Mode::Gliders},
                                                        {"glider", Mode::GliderPolar},
                                                        {"export-abc", Mode::ExportAbc},
                                                        {"convert", Mode::Convert},
                                                        {"compare", Mode::Compare}};
    const std::pair<const char*, Mode> drawingModes[] = {{"speed-ring", Mode::SpeedRing},
                                                         {"flight-chart", Mode::FlightChart}};
    // Every mode option given is collected, not just the first, so that two of them can be found
    // and refused.
    std::vector<Mode> modes;
    for (const auto& [word, mode] : modeOptions)
        if (parser.isSet(QString::fromLatin1(word))) modes.push_back(mode);
    for (const auto& [word, mode] : drawingModes)
        if (parser.isSet(QString::fromLatin1(word))) modes.push_back(mode);
    // With --log-polar or --fit, --chart names the picture of the fit.
    if (parser.isSet(QStringLiteral("log-polar")) || parser.isSet(QStringLiteral("fit")))
        modes.erase(std::remove(modes.begin(), modes.end(), Mode::Chart), modes.end());
    // With --compare, --glider names MINE.
    if (parser.isSet(QStringLiteral("compare")))
        modes.erase(std::remove(modes.begin(), modes.end(), Mode::GliderPolar), modes.end());
    // After the two removals, --fit --chart fit.png leaves only Fit, while --table --summary
    // leaves two and is refused. When no mode option is given, the result is Mode::Window.
    if (modes.size() > 1) return usageError("only one of the modes can be given at a time");
    command.mode = modes.empty() ? Mode::Window : modes.front();

    // Like every option below, this is read only after the mode is settled, because each one is
    // judged against that mode.
    if (parser.isSet(QStringLiteral("wing-loading"))) {
        if (command.mode != Mode::Table && command.mode != Mode::Chart)
            return usageError("--wing-loading belongs to --table and --chart");
        command.wingLoading = argumentBytes(parser.value(QStringLiteral("wing-loading")));
    }
    if (parser.isSet(QStringLiteral("csv"))) {
        if (command.mode != Mode::Summary && command.mode != Mode::Fit &&
            command.mode != Mode::SpeedToFly && command.mode != Mode::FinalGlide &&
            command.mode != Mode::Gliders && command.mode != Mode::ExportAbc &&
            command.mode != Mode::SpeedRing && command.mode != Mode::LogPolar &&
            command.mode != Mode::Compare)
            return usageError(
                "--csv belongs to --summary, --speed-to-fly, --final-glide, --fit, --gliders, "
                "--export-abc, --speed-ring or --log-polar");
        command.csv = true;
    }
    // The glider and compare options are read before the fit's output options. Both of these modes
    // take an --output of their own, and the check below skips them. With --glider, it is
    // readGliderOptions that refuses --name, --weight and --area.
    if (auto wrong = readGliderOptions(parser, command)) return usageError(std::move(*wrong));
    if (auto wrong = readCompareOptions(parser, command)) return usageError(std::move(*wrong));
    // The order matters: index 0 is --output, and FitOutput below is built from indices 0 to 3 in
    // this order.
    const QString fitOutputOptions[] = {QStringLiteral("output"), QStringLiteral("name"),
                                        QStringLiteral("weight"), QStringLiteral("area")};
    if (command.mode != Mode::GliderPolar && command.mode != Mode::Compare &&
        std::any_of(std::begin(fitOutputOptions), std::end(fitOutputOptions),
                    [&](const QString& option) { return parser.isSet(option); })) {
        if (command.mode != Mode::Fit && command.mode != Mode::LogPolar)
            return usageError(
                "--output, --name, --weight and --area belong to --fit or --log-polar");
        // Said from what was given: the options of the polar file without
        // the file, or the file without all of them.
        if (!parser.isSet(fitOutputOptions[0]))
            return usageError("--name, --weight and --area need --output");
        // For example, --fit --output a.pol --name X passes the two checks above, then this loop
        // stops at --weight and asks for all three.
        for (const QString& option : fitOutputOptions)
            if (!parser.isSet(option))
                return usageError(command.mode == Mode::Fit
                                      ? "--fit --output needs --name, --weight and --area"
                                      : "--log-polar --output needs --name, --weight and --area");
        command.fitOutput = FitOutput{argumentBytes(parser.value(fitOutputOptions[0])),
                                      argumentBytes(parser.value(fitOutputOptions[1])),
                                      argumentBytes(parser.value(fitOutputOptions[2])),
                                      argumentBytes(parser.value(fitOutputOptions[3]))};
    }
    // Only these five words are taken, spelled exactly as written; anything else is a usage error
    // that quotes the word given.
    if (parser.isSet(QStringLiteral("airspeed"))) {
        if (command.mode != Mode::LogPolar) return usageError("--airspeed belongs to --log-polar");
        const QString text = parser.value(QStringLiteral("airspeed"));
        if (text == "auto")
            command.airspeed = AirspeedChoice::Auto;
        else if (text == "tas")
            command.airspeed = AirspeedChoice::Tas;
        else if (text == "ground")
            command.airspeed = AirspeedChoice::Ground;
        else if (text == "wind")
            command.airspeed = AirspeedChoice::Wind;
        else if (text == "logged-wind")
            command.airspeed = AirspeedChoice::LoggedWind;
        else
            return usageError("the airspeed '" + argumentBytes(text) +
                              "' must be auto, tas, ground, wind or logged-wind");
    }
    // By this point command.csv has already been read. --chart, however, is asked of the parser,
    // because command.picture is only filled later by readPictureOptions.
    if (parser.isSet(QStringLiteral("model"))) {
        if (command.mode != Mode::Fit) return usageError("--model belongs to --fit");
        const QString text = parser.value(QStringLiteral("model"));
        if (text != "quadratic" && text != "physical")
            return usageError("the model '" + argumentBytes(text) +
                              "' must be quadratic or physical");
        command.physicalModel = text == "physical";
        if (command.physicalModel && (command.csv || parser.isSet(QStringLiteral("output")) ||
                                      parser.isSet(QStringLiteral("chart"))))
            return usageError(
                "--model physical prints the fits and goes with no --csv, "
                "--output or --chart");
    }
    // The distance is the value of --final-glide itself. When distanceNamed gives nothing for the
    // text, the message quotes that text.
    if (command.mode == Mode::FinalGlide) {
        const QString text = parser.value(QStringLiteral("final-glide"));
        const auto distance = distanceNamed(text);
        if (!distance) {
            return usageError("the distance '" + argumentBytes(text) +
                              "' must be a number of km above 0");
        }
        command.glide.distance = *distance;
    }
    if (auto wrong = readFlightOptions(parser, command)) return usageError(std::move(*wrong));
    // This needs command.mode and, for the ring, the parser's --csv. It sets pictureFormat before
    // --scale is judged within the same call.
    if (auto wrong = readPictureOptions(parser, command)) return usageError(std::move(*wrong));
    if (auto wrong = readDrawingOptions(parser, command)) return usageError(std::move(*wrong));

    // File counts are judged last, so a wrong option is reported before a wrong number of files.
    switch (command.mode) {
        case Mode::Help:
        case Mode::Version:
            if (!command.files.empty()) return usageError("unexpected argument after the option");
            break;
        case Mode::Window:
            if (command.files.size() > 1)
                return usageError("give at most one folder or polar file");
            break;
        case Mode::Table:
            if (command.files.size() != 1)
                return usageError("--table takes exactly one polar file");
            break;
        case Mode::ExportLine:
        case Mode::Summary:
        case Mode::Import:
        case Mode::SpeedToFly:
        case Mode::FinalGlide:
        case Mode::ExportPlr:
        case Mode::ExportAbc:
            if (command.files.empty()) return usageError("missing file argument");
            break;
        case Mode::Fit:
            if (command.files.empty()) return usageError("missing file argument");
            if (command.fitOutput && command.files.size() != 1)
                return usageError("--fit --output takes exactly one points file");
            if (!command.picture.empty() && command.files.size() != 1)
                return usageError("--fit --chart takes exactly one points file");
            break;
        case Mode::LogPolar:
            if (command.files.empty()) return usageError("missing file argument");
            break;
        // kCurvesOnAChart is 5, so a sixth file is refused rather than left off the chart.
        // --flight-chart below keeps the same limit.
        case Mode::Chart:
            if (command.files.empty() || command.files.size() > kCurvesOnAChart)
                return usageError("--chart takes one to five polar files");
            break;
        case Mode::SpeedCard:
            if (command.files.size() != 1)
                return usageError("--speed-card takes exactly one polar file");
            break;
        // --gliders takes any number of words, none included.
        case Mode::Gliders: break;
        case Mode::GliderPolar:
            if (!command.files.empty()) return usageError("--glider takes no file argument");
            break;
        case Mode::Convert:
            // Only OUT's ending is checked here. The usage text says a polar file is told by its
            // content, so IN's name needs no particular ending.
            if (command.files.size() != 2) return usageError("--convert takes IN and OUT");
            if (!polarFormatOfName(std::filesystem::path(command.files[1]).filename().string()))
                return usageError("the output '" + command.files[1] +
                                  "' must end in .pol, .plr or .xcp");
            break;
        case Mode::SpeedRing:
            if (command.files.size() != 1)
                return usageError("--speed-ring takes exactly one polar file");
            break;
        case Mode::FlightChart:
            if (command.files.empty() || command.files.size() > kCurvesOnAChart)
                return usageError("--flight-chart takes one to five polar files");
            break;
        case Mode::Compare: break;  // checked by readCompareOptions
        case Mode::UsageError: break;
    }
    return command;
}

// This is the inverse of charactersOf: each character of an argument came from one byte, so
// toLatin1 gives that byte back. For example, the bytes 0xC3 0xA9 became U+00C3 U+00A9 and return
// as 0xC3 0xA9.
std::string argumentBytes(const QString& word) { return word.toLatin1().toStdString(); }

// The exit statuses stated below are the values of kAllWell, kSomeFileFailed and kUsageError in
// batch_modes.h: 0, 1 and 2.
std::string usageText() {
    return "Usage:\n"
           "  glimra [FOLDER | FILE.pol]\n"
           "  glimra -h | --help\n"
           "  glimra -v | --version\n"
           "  glimra --export-line FILE.pol...\n"
           "  glimra --table [--wing-loading X | [--mass KG] [--ballast LITRES]]\n"
           "         [--bugs PERCENT] FILE.pol\n"
           "  glimra --summary [--mass KG] [--ballast LITRES] [--bugs PERCENT] [--csv]\n"
           "         FILE.pol...\n"
           "  glimra --speed-to-fly [--mass KG] [--ballast LITRES] [--bugs PERCENT]\n"
           "         [--airmass V] [--mc M[:M...]]... [--altitude M]\n"
           "         [UNITS] [--csv] FILE.pol...\n"
           "  glimra --final-glide KM --height M [--wind W] [--mc M] [--safety M]\n"
           "         [--mass KG] [--ballast LITRES] [--bugs PERCENT] [--airmass V]\n"
           "         [--altitude M] [UNITS] [--csv] FILE.pol...\n"
           "  glimra --import FILE.plr...\n"
           "  glimra --fit [--csv] [POINT-UNITS] POINTS...\n"
           "  glimra --fit --chart OUTPUT [POINT-UNITS] POINTS\n"
           "  glimra --fit --name NAME --weight KG --area M2 --output FILE.pol\n"
           "         [POINT-UNITS] POINTS\n"
           "  glimra --log-polar [--airspeed MODE] [--csv] [--chart OUTPUT] FLIGHT.igc...\n"
           "  glimra --log-polar --name NAME --weight KG --area M2 --output FILE.pol\n"
           "         FLIGHT.igc...\n"
           "  glimra --export-plr FILE.pol...\n"
           "  glimra --chart OUTPUT [--wing-loading X | [--mass KG] [--ballast LITRES]]\n"
           "         [--bugs PERCENT] [--scale N] FILE.pol...\n"
           "  glimra --speed-card OUTPUT.pdf [--ballast LITRES] [--bugs PERCENT]\n"
           "         [--airmass V] [--mc M[:M...]]... [--altitude M]\n"
           "         [UNITS] FILE.pol\n"
           "  glimra --gliders [--check | --csv] [--glider-list FILE.csv] [TEXT]\n"
           "  glimra --glider NAME --output FILE.pol [--glider-list FILE.csv]\n"
           "  glimra --export-abc [--csv] FILE...\n"
           "  glimra --convert IN OUT\n"
           "  glimra --speed-ring OUTPUT.pdf|svg [--netto] [--dial MM] [--range R]\n"
           "         [--sweep DEG] [--band MM] [--mass KG] [--ballast LITRES]\n"
           "         [--bugs PERCENT] [UNITS] [--csv] FILE.pol\n"
           "  glimra --flight-chart OUTPUT [--mc M] [--mass KG] [--ballast LITRES]\n"
           "         [--bugs PERCENT] [--airmass V] [UNITS] [--scale N]\n"
           "         FILE.pol...\n"
           "UNITS: --units metric|knots, or --speed-units km/h|kt|mph and\n"
           "--climb-units m/s|kt|fpm; POINT-UNITS: --speed-units and\n"
           "--sink-units m/s|kt|fpm|ft/s.\n"
           "\n"
           "Fits the quadratic sink polar of a glider model through the three speed and\n"
           "sink points of a polar file, or by least squares to many measured points,\n"
           "tabulates it, plots it and writes it for other programs.\n"
           "\n" +
           helpEntry("FOLDER | FILE.pol",
                     "open the window working in FOLDER (default: the current\n"
                     "folder), or in the polar file's folder with it picked;\n"
                     "a folder it cannot write: in the documents folder's\n"
                     "Glimra instead, with a copy of the polar") +
           optionHelpEntries() +
           "\n"
           "Numbers take \".\" or \",\" as decimal point. Only --import, --fit --output,\n"
           "--export-plr, --log-polar --output, --glider, --convert and the pictures of\n"
           "--chart, --speed-card, --speed-ring and --flight-chart write files; the\n"
           "pictures are drawn off screen. A polar file may be a .pol, .plr or .xcp\n"
           "file, told by its content. Messages show control characters escaped. Exit\n"
           "status: 0 when all went well, 1 when a file failed or the output could not\n"
           "be written, 2 on a usage error.\n"
           "\n"
           "Report problems on the project's home page: " +
           std::string(kHomePage) + "\n";
}

// Three lines, each ended by a newline: the program's name with its version, then kCopyright, then
// kLicence.
std::string versionText() {
    return std::string("glimra ") + kVersion + "\n" + kCopyright + "\n" + kLicence + "\n";
}

}  // namespace polar
