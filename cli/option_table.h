// The command line's options, each described once: its words, the name of
// its value, and its description in --help. The parser knows the options
// from this table and --help lists them from it; the test option_table_test
// checks the manual page (packaging/man/glimra.1.in) and the bash completion
// (packaging/bash-completion/glimra) against it and names what they lack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace polar {

struct OptionEntry {
    std::string_view word;       // the long option without "--": "mass"
    std::string_view shortWord;  // the one-letter option without "-", or empty
    std::string_view value;      // its value's name in --help ("KG"); empty: it takes none
    // Its description in --help, "\n" where a line of it breaks; a line
    // longer than the help's 80 columns is broken at blanks. Empty: it has
    // no entry of its own, the usage or another option's description tells
    // of it.
    std::string_view help;
};

// Every option, in the order of --help.
const std::vector<OptionEntry>& commandLineOptions();

// The option as --help and the manual name it: "--mass KG", "-h, --help".
std::string optionTag(const OptionEntry& option);

// One entry of --help's list: `tag` indented by two blanks and the lines of
// `description` from column 24, or below the tag when it is too long for
// that; each line ends in "\n".
std::string helpEntry(std::string_view tag, std::string_view description);

// The entries of every option that has a description, in the table's order.
std::string optionHelpEntries();

}  // namespace polar
