// The table of options (cli/option_table.h) against what is written beside
// it by hand: the manual page and the bash completion must know every option
// of the table, with its value, and no other; --help must tell of each. A
// failure names the file to mend and the option it lacks.
#include "cli/option_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/files.h"

namespace polar {
namespace {

const char* const kManual = "packaging/man/glimra.1.in";
const char* const kCompletion = "packaging/bash-completion/glimra";

std::string sourceFile(const std::string& path) {
    const std::string text = testing::readBytes(std::string(GLIMRA_SOURCE_DIR) + "/" + path);
    EXPECT_FALSE(text.empty()) << path << " cannot be read";
    return text;
}

std::string dashed(std::string_view word) { return "--" + std::string(word); }

bool isWordCharacter(char c) {
    return std::islower(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c)) || c == '-';
}

// Whether `text` names `option` ("--mass") as a whole word.
bool names(const std::string& text, const std::string& option) {
    for (std::size_t at = text.find(option); at != std::string::npos;
         at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !isWordCharacter(text[at - 1])) &&
            (end == text.size() || !isWordCharacter(text[end])))
            return true;
    }
    return false;
}

// Every "--word" in `text`, in their order.
std::vector<std::string> optionsIn(const std::string& text) {
    std::vector<std::string> options;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
        std::size_t end = at + 2;
        while (end < text.size() && isWordCharacter(text[end])) ++end;
        if (end > at + 2 && (at == 0 || !isWordCharacter(text[at - 1])))
            options.push_back(text.substr(at, end - at));
        at = end;
    }
    return options;
}

// The first "--word" in `text`, or empty.
std::string firstOption(const std::string& text) {
    const std::vector<std::string> options = optionsIn(text);
    return options.empty() ? std::string() : options.front();
}

std::set<std::string> optionSet(const std::string& text) {
    const std::vector<std::string> options = optionsIn(text);
    return {options.begin(), options.end()};
}

std::string listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// --- The completion ---------------------------------------------------------

// The text between `open` and the next `close` after `from`; empty when
// there is none.
std::string between(const std::string& text, const std::string& from, const std::string& open,
                    const std::string& close) {
    const std::size_t anchor = text.find(from);
    if (anchor == std::string::npos) return {};
    const std::size_t start = text.find(open, anchor);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string::npos) return {};
    return text.substr(start + open.size(), end - start - open.size());
}

TEST(OptionTable, TheCompletionOffersEveryOptionAndKnowsWhichTakeAValue) {
    const std::string script = sourceFile(kCompletion);
    // The words offered for "-..." and the options after which a value,
    // not an option, is completed (the branches of `case $prev`).
    const std::set<std::string> offered =
        optionSet(between(script, "if [[ $cur == -* ]]", "compgen -W '", "'"));
    std::string valueCases;
    for (const std::string& line : linesOf(between(script, "case $prev in", "\n", "esac"))) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] != '#') valueCases += line + "\n";
    }
    const std::set<std::string> takingValues = optionSet(valueCases);
    ASSERT_FALSE(offered.empty()) << kCompletion << ": no option list after `if [[ $cur == -* ]]`";
    ASSERT_FALSE(takingValues.empty()) << kCompletion << ": no `case $prev in` ... `esac`";

    std::vector<std::string> problems;
    std::set<std::string> known;
    for (const OptionEntry& option : commandLineOptions()) {
        const std::string word = dashed(option.word);
        known.insert(word);
        if (!offered.count(word)) problems.push_back("does not offer " + word);
        if (!option.value.empty() && !takingValues.count(word))
            problems.push_back("completes no value after " + word + " (a branch of `case $prev`)");
        if (option.value.empty() && takingValues.count(word))
            problems.push_back("completes a value after " + word + ", which takes none");
    }
    for (const std::string& word : offered)
        if (!known.count(word)) problems.push_back("offers " + word + ", which is no option");
    for (const std::string& word : takingValues)
        if (!known.count(word))
            problems.push_back("completes after " + word + ", which is no option");
    EXPECT_TRUE(problems.empty()) << kCompletion << ":" << listed(problems);
}

// --- The manual page ----------------------------------------------------------

// A line of the manual as it reads: the font requests and escapes taken
// out. ".BI \-\-mass " kg"" reads "--mass kg", ".BR \-h ", " \-\-help"
// reads "-h, --help".
std::string asRead(const std::string& line) {
    std::string request;
    std::string rest = line;
    if (!line.empty() && line[0] == '.') {
        const std::size_t blank = line.find(' ');
        request = line.substr(0, blank);
        rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    // .B and .I join their arguments with blanks; .BI, .BR and the like
    // alternate fonts between them without one.
    const std::string joint = request == ".B" || request == ".I" ? " " : "";
    std::vector<std::string> arguments;
    bool quoted = false;
    std::string argument;
    for (const char c : rest) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            if (!argument.empty()) arguments.push_back(argument);
            argument.clear();
        } else {
            argument += c;
        }
    }
    if (!argument.empty()) arguments.push_back(argument);
    std::string joined;
    for (std::size_t i = 0; i < arguments.size(); ++i) joined += (i ? joint : "") + arguments[i];
    std::string text;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == '\\' && i + 1 < joined.size()) {
            const char escape = joined[i + 1];
            if (escape == '-') text += '-';
            if (escape == 'e') text += '\\';
            i += escape == 'f' ? 2 : 1;  // \fR, \fI, \fB: a font
        } else {
            text += joined[i];
        }
    }
    return text;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

TEST(OptionTable, TheManualHasAnEntryForEveryOptionWithItsValue) {
    const std::vector<std::string> lines = linesOf(sourceFile(kManual));
    // The OPTIONS section, as read, and the tag of each of its entries.
    std::string section;
    std::vector<std::string> tags;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(".SH ", 0) == 0) inside = lines[i] == ".SH OPTIONS";
        if (!inside) continue;
        section += asRead(lines[i]) + "\n";
        if (lines[i] == ".TP" && i + 1 < lines.size()) tags.push_back(asRead(lines[i + 1]));
    }
    ASSERT_FALSE(tags.empty()) << kManual << ": no entries under .SH OPTIONS";

    std::vector<std::string> problems;
    std::set<std::string> known;
    for (const OptionEntry& option : commandLineOptions()) {
        const std::string word = dashed(option.word);
        known.insert(word);
        std::string tag;
        for (const std::string& candidate : tags)
            if (firstOption(candidate) == word) tag = candidate;
        if (tag.empty()) {
            // One told of with another option in --help may be so here too.
            if (!option.help.empty())
                problems.push_back("OPTIONS has no entry (.TP) for " + word);
            else if (!names(section, word))
                problems.push_back("OPTIONS does not name " + word);
            continue;
        }
        const std::string shown =
            option.shortWord.empty() ? word : "-" + std::string(option.shortWord) + ", " + word;
        const std::string value = option.value.empty() ? "" : " " + lowered(option.value);
        const std::string start = shown + value;
        if (tag.rfind(start, 0) != 0 || (tag.size() > start.size() && tag[start.size()] != ' '))
            problems.push_back("the entry '" + tag + "' does not start with '" + start + "'");
    }
    for (const std::string& tag : tags) {
        if (!known.count(firstOption(tag)))
            problems.push_back("the entry '" + tag + "' is no option");
    }
    EXPECT_TRUE(problems.empty()) << kManual << ":" << listed(problems);
}

// --- --help -------------------------------------------------------------------

TEST(OptionTable, HelpTellsOfEveryOption) {
    const std::string help = usageText();
    EXPECT_NE(help.find(optionHelpEntries()), std::string::npos);
    for (const OptionEntry& option : commandLineOptions()) {
        // One without an entry of its own must be named in the usage or in
        // another's description.
        if (option.help.empty()) {
            EXPECT_TRUE(names(help, dashed(option.word)))
                << "--help names " << dashed(option.word)
                << " nowhere: give it a description in cli/option_table.cpp";
        }
    }
}

TEST(OptionTable, HelpEntriesStartInOneColumnAndBreakLongLines) {
    const std::string indent(23, ' ');
    struct Case {
        std::string tag;
        std::string description;
        std::string entry;
    };
    const Case cases[] = {
        {"--scale N", "with --chart: a PNG", "  --scale N            with --chart: a PNG\n"},
        // Twenty characters still leave one blank before the description.
        {"--units metric|knots", "speeds\nin knots",
         "  --units metric|knots speeds\n" + indent + "in knots\n"},
        {"--speed-card OUTPUT.pdf", "a card", "  --speed-card OUTPUT.pdf\n" + indent + "a card\n"},
        // 57 characters fill the line to the 80th column; the rest goes on
        // from the last blank that fits.
        {"--x", "alpha beta gamma delta epsilon zeta eta theta iota kappas lambda mu",
         "  --x                  alpha beta gamma delta epsilon zeta eta theta iota kappas\n" +
             indent + "lambda mu\n"},
        // Counted in characters: "m²" is two wide, three bytes.
        {"--y", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa kg/m²",
         "  --y                  aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa kg/m²\n"},
        // A word longer than the room stays whole.
        {"--z", std::string(60, 'w') + " v",
         "  --z                  " + std::string(60, 'w') + "\n" + indent + "v\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpEntry(c.tag, c.description), c.entry) << c.tag;
}

}  // namespace
}  // namespace polar
