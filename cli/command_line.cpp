#include "command_line.h"

#include <algorithm>
#include <iterator>

#include <QCommandLineParser>
#include <QStringList>

#include "core/version.h"

namespace polar {
namespace {

struct Options {
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{{"v", "version"}};
    QCommandLineOption exportLine{"export-line"};
    QCommandLineOption table{"table"};
    QCommandLineOption wingLoading{"wing-loading", QString(), "X"};
    QCommandLineOption summary{"summary"};
    QCommandLineOption csv{"csv"};
    QCommandLineOption import{"import"};
    QCommandLineOption fit{"fit"};
    QCommandLineOption exportPlr{"export-plr"};
    QCommandLineOption name{"name", QString(), "NAME"};
    QCommandLineOption weight{"weight", QString(), "KG"};
    QCommandLineOption area{"area", QString(), "M2"};
    QCommandLineOption output{"output", QString(), "FILE.pol"};
    QCommandLineOption speedToFly{"speed-to-fly"};
    QCommandLineOption chart{"chart", QString(), "OUTPUT"};
    QCommandLineOption speedCard{"speed-card", QString(), "OUTPUT.pdf"};
    QCommandLineOption scale{"scale", QString(), "N"};
};

// The most polars a chart holds, as the window's.
constexpr std::size_t kCurvesOnAChart = 5;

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
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The file of --chart or --speed-card, and --scale, into `command`; the
// usage error when one is wrong or does not belong.
std::optional<std::string> readPictureOptions(const QCommandLineParser& parser,
                                              const Options& options, Command& command) {
    if (command.mode == Mode::Chart || command.mode == Mode::SpeedCard) {
        const bool chart = command.mode == Mode::Chart;
        command.picture = argumentBytes(parser.value(chart ? options.chart : options.speedCard));
        const auto format = pictureFormatOf(command.picture);
        if (chart && !format)
            return "the chart's file '" + command.picture + "' must end in .png, .svg or .pdf";
        if (!chart && format != PictureFormat::Pdf)
            return "the speed card's file '" + command.picture + "' must end in .pdf";
        command.pictureFormat = *format;
    }
    if (parser.isSet(options.scale)) {
        if (command.mode != Mode::Chart || command.pictureFormat != PictureFormat::Png)
            return std::string("--scale belongs to --chart with a .png file");
        const QString text = parser.value(options.scale);
        if (text != "1" && text != "2" && text != "3")
            return "the scale '" + argumentBytes(text) + "' must be 1, 2 or 3";
        command.scale = text.toInt();
    }
    return std::nullopt;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    const Options options;
    QCommandLineParser parser;
    // "-abc" is one unknown option, not three short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.exportLine, options.table,
                       options.wingLoading, options.summary, options.csv, options.import,
                       options.fit, options.exportPlr, options.name, options.weight, options.area,
                       options.output, options.speedToFly, options.chart, options.speedCard,
                       options.scale});
    addFlightOptions(parser);
    QStringList words{QStringLiteral("glimra")};
    for (const std::string& argument : arguments) words << charactersOf(argument);
    if (!parser.parse(words)) return usageError(argumentBytes(parser.errorText()));

    Command command;
    for (const QString& file : parser.positionalArguments())
        command.files.push_back(argumentBytes(file));

    std::vector<Mode> modes;
    if (parser.isSet(options.help)) modes.push_back(Mode::Help);
    if (parser.isSet(options.version)) modes.push_back(Mode::Version);
    if (parser.isSet(options.exportLine)) modes.push_back(Mode::ExportLine);
    if (parser.isSet(options.table)) modes.push_back(Mode::Table);
    if (parser.isSet(options.summary)) modes.push_back(Mode::Summary);
    if (parser.isSet(options.import)) modes.push_back(Mode::Import);
    if (parser.isSet(options.fit)) modes.push_back(Mode::Fit);
    if (parser.isSet(options.exportPlr)) modes.push_back(Mode::ExportPlr);
    if (parser.isSet(options.speedToFly)) modes.push_back(Mode::SpeedToFly);
    if (parser.isSet(options.chart)) modes.push_back(Mode::Chart);
    if (parser.isSet(options.speedCard)) modes.push_back(Mode::SpeedCard);
    if (modes.size() > 1) return usageError("only one of the modes can be given at a time");
    command.mode = modes.empty() ? Mode::Window : modes.front();

    if (parser.isSet(options.wingLoading)) {
        if (command.mode != Mode::Table && command.mode != Mode::Chart)
            return usageError("--wing-loading belongs to --table and --chart");
        command.wingLoading = argumentBytes(parser.value(options.wingLoading));
    }
    if (parser.isSet(options.csv)) {
        if (command.mode != Mode::Summary && command.mode != Mode::Fit &&
            command.mode != Mode::SpeedToFly)
            return usageError("--csv belongs to --summary, --speed-to-fly or --fit");
        command.csv = true;
    }
    const QCommandLineOption* const fitOutputOptions[] = {&options.output, &options.name,
                                                          &options.weight, &options.area};
    if (std::any_of(std::begin(fitOutputOptions), std::end(fitOutputOptions),
                    [&](const QCommandLineOption* option) { return parser.isSet(*option); })) {
        if (command.mode != Mode::Fit)
            return usageError("--output, --name, --weight and --area belong to --fit");
        // Said from what was given: the options of the polar file without
        // the file, or the file without all of them.
        if (!parser.isSet(options.output))
            return usageError("--name, --weight and --area need --output");
        for (const QCommandLineOption* option : fitOutputOptions)
            if (!parser.isSet(*option))
                return usageError("--fit --output needs --name, --weight and --area");
        command.fitOutput = FitOutput{
            argumentBytes(parser.value(options.output)), argumentBytes(parser.value(options.name)),
            argumentBytes(parser.value(options.weight)), argumentBytes(parser.value(options.area))};
    }
    if (auto wrong = readFlightOptions(parser, command)) return usageError(std::move(*wrong));
    if (auto wrong = readPictureOptions(parser, options, command))
        return usageError(std::move(*wrong));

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
        case Mode::ExportPlr:
            if (command.files.empty()) return usageError("missing file argument");
            break;
        case Mode::Fit:
            if (command.files.empty()) return usageError("missing file argument");
            if (command.fitOutput && command.files.size() != 1)
                return usageError("--fit --output takes exactly one points file");
            break;
        case Mode::Chart:
            if (command.files.empty() || command.files.size() > kCurvesOnAChart)
                return usageError("--chart takes one to five polar files");
            break;
        case Mode::SpeedCard:
            if (command.files.size() != 1)
                return usageError("--speed-card takes exactly one polar file");
            break;
        case Mode::UsageError: break;
    }
    return command;
}

std::string argumentBytes(const QString& word) { return word.toLatin1().toStdString(); }

std::string usageText() {
    return "Usage:\n"
           "  glimra [FOLDER | FILE.pol]\n"
           "  glimra -h | --help\n"
           "  glimra -v | --version\n"
           "  glimra --export-line FILE.pol...\n"
           "  glimra --table [--wing-loading X | --mass KG | --ballast LITRES]\n"
           "         [--bugs PERCENT] FILE.pol\n"
           "  glimra --summary [--mass KG | --ballast LITRES] [--bugs PERCENT] [--csv]\n"
           "         FILE.pol...\n"
           "  glimra --speed-to-fly [--mass KG | --ballast LITRES] [--bugs PERCENT]\n"
           "         [--airmass V] [--units metric|knots] [--csv] FILE.pol...\n"
           "  glimra --import FILE.plr...\n"
           "  glimra --fit [--csv] POINTS...\n"
           "  glimra --fit --name NAME --weight KG --area M2 --output FILE.pol POINTS\n"
           "  glimra --export-plr FILE.pol...\n"
           "  glimra --chart OUTPUT [--mass KG | --ballast LITRES | --wing-loading X]\n"
           "         [--bugs PERCENT] [--scale N] FILE.pol...\n"
           "  glimra --speed-card OUTPUT.pdf [--ballast LITRES] [--bugs PERCENT]\n"
           "         [--units metric|knots] FILE.pol\n"
           "\n"
           "Fits the quadratic sink polar of a glider model through the three speed and\n"
           "sink points of a polar file, or by least squares to many measured points,\n"
           "tabulates it, plots it and writes it for other programs.\n"
           "\n"
           "  FOLDER | FILE.pol    open the window working in FOLDER (default: the current\n"
           "                       folder), or in the polar file's folder with it picked;\n"
           "                       a folder it cannot write: in the documents folder's\n"
           "                       Glimra instead, with a copy of the polar\n"
           "  -h, --help           print this help\n"
           "  -v, --version        print the program's name and version\n"
           "  --export-line        print each polar's one-line record for a glide\n"
           "                       computer's polar list, as the window writes it to\n"
           "                       ferlo_line.txt\n"
           "  --table              print the speed table as the window writes it to\n"
           "                       tabtext.dat; with --wing-loading X (kg/m², \".\" or \",\")\n"
           "                       the table of the polar moved to that wing loading, as\n"
           "                       \"Set Wing Loading\" moves it (also for --chart)\n"
           "  --summary            print wing loading, coefficients, best glide and minimum\n"
           "                       sink of each polar; with --csv as CSV\n"
           "  --speed-to-fly       print the MacCready speed to fly of each polar, with its\n"
           "                       sink, glide ratio and average cross-country speed, for\n"
           "                       MacCready 0 to 5 m/s by 0.5 (0 to 10 kt by 1 in knots);\n"
           "                       with --csv as CSV\n"
           "  --mass KG            the polar flown at this all-up mass instead of the\n"
           "                       file's weight (for --table: its wing loading)\n"
           "  --ballast LITRES     the polar flown with this much water (1 kg a litre)\n"
           "                       on top of the file's weight (for --speed-card: shown\n"
           "                       beside the polar without it)\n"
           "  --bugs PERCENT       the polar flown with bugs: every sink divided by\n"
           "                       (1 - PERCENT/100), so 25 gives 4/3 of the sink\n"
           "  --airmass V          the air between thermals rises at V (sinks when V is\n"
           "                       negative), in m/s, or in kt with --units knots\n"
           "  --units metric|knots speeds in km/h and vertical speeds in m/s (metric, the\n"
           "                       default), or both in knots (--speed-to-fly,\n"
           "                       --speed-card)\n"
           "  --import             make NAME.pol beside each glide computer polar NAME.plr\n"
           "                       (an existing NAME.pol is never overwritten)\n"
           "  --fit                fit the sink polar by least squares to the measured speed\n"
           "                       (km/h) and sink (m/s) pairs of each POINTS file and print\n"
           "                       the coefficients, how well they fit, and the best glide\n"
           "                       and minimum sink; with --csv as CSV\n"
           "  --output FILE.pol    with --fit: also write a new polar file of the fit, named\n"
           "                       NAME, of KG kg and M2 m² (\".\" or \",\"); never over an\n"
           "                       existing file\n"
           "  --export-plr         make NAME.plr for glide computers beside each NAME.pol\n"
           "                       (an existing NAME.plr is never overwritten)\n"
           "  --chart OUTPUT       draw the chart of one to five polars as the window draws\n"
           "                       them when picked in that order, into OUTPUT: .png (as the\n"
           "                       window saves it), .svg or .pdf (lines and real text);\n"
           "                       with --wing-loading, --mass, --ballast or --bugs moved,\n"
           "                       the legend giving the wing loading drawn\n"
           "  --scale N            with --chart: a PNG of 1, 2 or 3 times the pixels\n"
           "  --speed-card OUTPUT.pdf\n"
           "                       a one-page A6 card for the kneeboard: best glide, minimum\n"
           "                       sink and the speed to fly with its average speed for\n"
           "                       each MacCready setting, dry and with --ballast beside it\n"
           "\n"
           "Numbers take \".\" or \",\" as decimal point. Only --import, --fit --output,\n"
           "--export-plr, --chart and --speed-card write files; the last two draw off\n"
           "screen. Messages show control characters escaped. Exit status: 0 when all\n"
           "went well, 1 when a file failed or the output could not be written, 2 on a\n"
           "usage error.\n"
           "\n"
           "Report problems on the project's home page: " +
           std::string(kHomePage) + "\n";
}

std::string versionText() {
    return std::string("glimra ") + kVersion + "\n" + kCopyright + "\n" + kLicence + "\n";
}

}  // namespace polar
