/*
 * Checks and stores the options of the compare mode. readCompareOptions rejects its three options
 * in any other mode, then fills command.compare with the option texts as typed, leaving numbers
 * such as the weight unparsed. Last it checks the form MINE takes: a glider name or files.
 * endsInCaseIgnored backs both the .cfg test on the output and isFlightLogName, which the file
 * check applies to every file.
 */
#include "compare_options.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <QCommandLineParser>

namespace polar {
namespace {

// Walks both strings from their ends and lowers only the text's characters, so `ending` must be
// written in lower case: "x.IGC" matches ".igc", but no text could match ".IGC". The size test
// keeps the reverse walk inside `text`.
bool endsInCaseIgnored(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool isFlightLogName(const std::string& file) { return endsInCaseIgnored(file, ".igc"); }

std::optional<std::string> readCompareOptions(const QCommandLineParser& parser, Command& command) {
    const QString against = QStringLiteral("against"),
                  againstGlider = QStringLiteral("against-glider"), tune = QStringLiteral("tune");
    if (command.mode != Mode::Compare) {
        if (parser.isSet(against) || parser.isSet(againstGlider) || parser.isSet(tune))
            return std::string("--against, --against-glider and --tune belong to --compare");
        return std::nullopt;
    }
    CompareOptions& options = command.compare;
    // Equal answers catch both options at once as well as neither.
    if (parser.isSet(against) == parser.isSet(againstGlider))
        return std::string("--compare needs one of --against FILE and --against-glider NAME");
    if (parser.isSet(against)) options.against = argumentBytes(parser.value(against));
    if (parser.isSet(againstGlider))
        options.againstGlider = argumentBytes(parser.value(againstGlider));
    for (const QString& option : {QStringLiteral("name"), QStringLiteral("area")})
        if (parser.isSet(option))
            return std::string("--name and --area belong to --fit or --log-polar");
    if (parser.isSet(QStringLiteral("weight")))
        options.weight = argumentBytes(parser.value(QStringLiteral("weight")));
    if (parser.isSet(tune)) options.tune = argumentBytes(parser.value(tune));
    if (parser.isSet(QStringLiteral("output"))) {
        // --tune is read just above, so this test relies on that order.
        if (options.tune.empty())
            return std::string("--compare writes no file but with --tune: --output needs --tune");
        options.output = argumentBytes(parser.value(QStringLiteral("output")));
        // Only the last path component is tested, so "dir/x.cfg/" has an empty file name and is
        // refused.
        if (!endsInCaseIgnored(std::filesystem::path(options.output).filename().string(), ".cfg"))
            return "the output '" + options.output + "' must be a file name ending in .cfg";
    }
    if (parser.isSet(QStringLiteral("glider"))) {
        options.glider = argumentBytes(parser.value(QStringLiteral("glider")));
        if (!command.files.empty())
            return std::string("--compare takes MINE as files or as --glider NAME, not both");
        return std::nullopt;
    }
    // Tested before all_of, which holds over an empty list.
    if (command.files.empty())
        return std::string("--compare needs MINE: a polar, points, logs or --glider NAME");
    const bool logs = std::all_of(command.files.begin(), command.files.end(), isFlightLogName);
    // Example: {"a.igc", "B.IGC"} passes as logs; {"a.pol", "b.igc"} is not all logs and has two
    // files, so it is refused.
    if (!logs && command.files.size() != 1)
        return std::string(
            "--compare takes one polar file, one points file, or one or more .igc flight logs");
    return std::nullopt;
}

}  // namespace polar
