// Runs the built program as a user would from a shell without a display:
// no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM in its environment. With
// it, what the command line's tests need around a run: a fresh folder to run
// in, its files written and read back, and the lines of what it printed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace polar::testing {

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    std::string out;
    std::string err;
};

// Where the program's standard output goes.
struct Output {
    enum class To {
        Pipe,        // read back into ProgramRun::out
        File,        // `file`, created or emptied (a device such as /dev/full too)
        ClosedPipe,  // a pipe nobody reads any more, with SIGPIPE ignored
        Nowhere,     // standard output closed
        Errors,      // the pipe of standard error, so ProgramRun::err holds both in order
    };
    To to = To::Pipe;
    std::filesystem::path file;
};

// Runs the program with `arguments` in `folder`, with the locale `locale`
// (LC_ALL) and nothing on standard input; ends it after ten seconds.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::string& locale = "C.UTF-8",
                      const Output& output = {});

// Starts the program as runProgram does, with `arguments` in `folder`, but
// with its standard output on `outFd` and its standard error thrown away,
// and gives its process id at once. With `runner` (a tracer and its options,
// the first an absolute path) the program runs under it.
pid_t startProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                   int outFd, const std::vector<std::string>& runner = {});

// A locale whose numbers have a decimal comma.
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// The lines of `text` that end in `end`, each without it; text after the
// last `end` makes no line.
inline std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        lines.push_back(text.substr(start, at - start));
    return lines;
}

}  // namespace polar::testing
