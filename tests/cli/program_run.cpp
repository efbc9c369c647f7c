/*
 * Runs the program under test as a child process in a given folder, with a trimmed environment and
 * a fixed locale. runProgram forks, points stdin at /dev/null and stdout at a pipe, a file,
 * nothing, a pipe with no reader or the error pipe, then drains both pipes with poll until they
 * close or ten seconds pass, kills a child still holding them open, and reaps it for its exit
 * status. startProgram starts the child the same way but returns its pid at once, so the caller
 * must wait for it.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char** environ;

namespace polar::testing {
namespace {

// Copies the environment minus the named variables and every LANG, LANGUAGE or LC_ variable, then
// appends LC_ALL, so the child's messages and number formats depend only on the locale passed in.
std::vector<std::string> environmentWithout(const std::vector<std::string>& names,
                                            const std::string& locale) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        // rfind from position 0 can only match at the start, so this is a prefix test.
        bool dropped = name.rfind("LC_", 0) == 0 || name == "LANG" || name == "LANGUAGE";
        for (const std::string& drop : names) dropped = dropped || name == drop;
        if (!dropped) result.push_back(text);
    }
    result.push_back("LC_ALL=" + locale);
    return result;
}

// Reads one chunk; zero bytes (end of file) or an error marks the stream closed, which takes it
// out of the poll loop.
void readAvailable(int fd, std::string& into, bool& open) {
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
        into.append(buffer, static_cast<std::size_t>(count));
    } else {
        open = false;
    }
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::string& locale,
                      const Output& output) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    // A pipe whose reading end is gone: every write to it fails.
    if (output.to == Output::To::ClosedPipe) close(out[0]);
    std::vector<std::string> argumentTexts{GLIMRA_PROGRAM};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> environment =
        environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, locale);

    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& text : argumentTexts)
            argv.push_back(const_cast<char*>(text.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& text : environment) envp.push_back(const_cast<char*>(text.c_str()));
        envp.push_back(nullptr);
        // With stdin on /dev/null a program that reads input gets end of file instead of waiting.
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        switch (output.to) {
            case Output::To::Pipe: dup2(out[1], 1); break;
            case Output::To::File: {
                const int file = open(output.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                // 126 and 127 tell failures of this setup apart from the program's own exit codes.
                if (file < 0) _exit(126);
                dup2(file, 1);
                close(file);
                break;
            }
            case Output::To::ClosedPipe:
                dup2(out[1], 1);
                signal(SIGPIPE, SIG_IGN);  // kept across exec
                break;
            // Descriptor 1 is left closed, so the program's writes to stdout fail.
            case Output::To::Nowhere: close(1); break;
            // stdout shares the error pipe, so both streams land in run.err in the order written.
            case Output::To::Errors: dup2(err[1], 1); break;
        }
        dup2(err[1], 2);
        close(devNull);
        // The child's copies of the write ends must close, or the parent's reads would never see
        // end of file.
        close(out[1]);
        close(err[1]);
        if (output.to != Output::To::ClosedPipe) close(out[0]);
        close(err[0]);
        if (chdir(folder.c_str()) != 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // Likewise the parent drops its write ends so end of file arrives when the child exits.
    close(out[1]);
    close(err[1]);

    ProgramRun run;
    // Only a plain pipe is read; for a closed pipe the reading end is already gone, and for the
    // rest it is closed below.
    bool outOpen = output.to == Output::To::Pipe;
    if (!outOpen && output.to != Output::To::ClosedPipe) close(out[0]);
    bool errOpen = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((outOpen || errOpen) && std::chrono::steady_clock::now() < deadline) {
        // poll ignores a descriptor of -1, so a stdout not being read costs nothing.
        pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {err[0], POLLIN, 0}};
        // The 100 ms timeout lets the loop check the deadline even when the child stays silent.
        if (poll(fds, 2, 100) <= 0) continue;
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP)))
            readAvailable(out[0], run.out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP)))
            readAvailable(err[0], run.err, errOpen);
    }
    if (outOpen || errOpen) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (output.to == Output::To::Pipe) close(out[0]);
    close(err[0]);
    // A child ended by a signal, such as the kill above, leaves exitCode at its default.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

// The runner words go before the program's path; stdout goes to outFd and stderr to /dev/null.
pid_t startProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                   int outFd, const std::vector<std::string>& runner) {
    std::vector<std::string> argumentTexts(runner);
    argumentTexts.push_back(GLIMRA_PROGRAM);
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    const std::vector<std::string> environment =
        environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, "C.UTF-8");
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& text : argumentTexts)
            argv.push_back(const_cast<char*>(text.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& text : environment) envp.push_back(const_cast<char*>(text.c_str()));
        envp.push_back(nullptr);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(outFd, 1);
        dup2(devNull, 2);
        close(devNull);
        // When outFd is 0 to 2 it is a standard descriptor and stays open.
        if (outFd > 2) close(outFd);
        if (chdir(folder.c_str()) != 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

}  // namespace polar::testing
