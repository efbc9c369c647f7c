// Runs the built program as a user would from a shell without a display:
// no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM in its environment.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace polar::testing
