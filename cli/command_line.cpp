#include "command_line.h"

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
};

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

std::string bytesOf(const QString& characters) { return characters.toLatin1().toStdString(); }

}  // namespace

Command parseCommandLine(const std::vector<std::string>& arguments) {
    const Options options;
    QCommandLineParser parser;
    // "-abc" is one unknown option, not three short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.exportLine, options.table,
                       options.wingLoading, options.summary, options.csv, options.import});
    QStringList words{QStringLiteral("glimra")};
    for (const std::string& argument : arguments) words << charactersOf(argument);
    if (!parser.parse(words)) return usageError(bytesOf(parser.errorText()));

    Command command;
    for (const QString& file : parser.positionalArguments()) command.files.push_back(bytesOf(file));

    std::vector<Mode> modes;
    if (parser.isSet(options.help)) modes.push_back(Mode::Help);
    if (parser.isSet(options.version)) modes.push_back(Mode::Version);
    if (parser.isSet(options.exportLine)) modes.push_back(Mode::ExportLine);
    if (parser.isSet(options.table)) modes.push_back(Mode::Table);
    if (parser.isSet(options.summary)) modes.push_back(Mode::Summary);
    if (parser.isSet(options.import)) modes.push_back(Mode::Import);
    if (modes.size() > 1) return usageError("only one of the modes can be given at a time");
    command.mode = modes.empty() ? Mode::Window : modes.front();

    if (parser.isSet(options.wingLoading)) {
        if (command.mode != Mode::Table) return usageError("--wing-loading belongs to --table");
        command.wingLoading = bytesOf(parser.value(options.wingLoading));
    }
    if (parser.isSet(options.csv)) {
        if (command.mode != Mode::Summary) return usageError("--csv belongs to --summary");
        command.csv = true;
    }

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
            if (command.files.empty()) return usageError("missing file argument");
            break;
        case Mode::UsageError: break;
    }
    return command;
}

std::string usageText() {
    return "Usage:\n"
           "  glimra [FOLDER | FILE.pol]\n"
           "  glimra -h | --help\n"
           "  glimra -v | --version\n"
           "  glimra --export-line FILE.pol...\n"
           "  glimra --table [--wing-loading X] FILE.pol\n"
           "  glimra --summary [--csv] FILE.pol...\n"
           "  glimra --import FILE.plr...\n"
           "\n"
           "Fits the quadratic sink polar of a glider model through the three speed and\n"
           "sink points of a polar file, tabulates it, plots it and writes it for other\n"
           "programs.\n"
           "\n"
           "  FOLDER | FILE.pol    open the window working in FOLDER (default: the current\n"
           "                       folder), or in the polar file's folder with it picked\n"
           "  -h, --help           print this help\n"
           "  -v, --version        print the program's name and version\n"
           "  --export-line        print each polar's one-line record for a glide\n"
           "                       computer's polar list, as the window writes it to\n"
           "                       ferlo_line.txt\n"
           "  --table              print the speed table as the window writes it to\n"
           "                       tabtext.dat; with --wing-loading X (kg/m², \".\" or \",\")\n"
           "                       the table of the polar moved to that wing loading\n"
           "  --summary            print wing loading, coefficients, best glide and minimum\n"
           "                       sink of each polar; with --csv as CSV\n"
           "  --import             make NAME.pol beside each glide computer polar NAME.plr\n"
           "                       (an existing NAME.pol is never overwritten)\n"
           "\n"
           "Only --import writes files. Messages show control characters escaped.\n"
           "Exit status: 0 when all went well, 1 when a file failed or the output could\n"
           "not be written, 2 on a usage error.\n";
}

std::string versionText() { return std::string("glimra ") + kVersion + "\n"; }

}  // namespace polar
