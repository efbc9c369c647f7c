// What an interruption leaves of a file the program is making: nothing.
//
// Once a command-line mode has asked for it, SIGINT (Ctrl+C) and SIGTERM
// end the program as they end any other, but first remove the file it marked
// as unfinished: a temporary file being written, or a new file that has its
// name but is not yet named on the standard output. The mark is the path,
// kept ready as a C string, which the signal handler passes to unlink():
// nothing there allocates or locks.
#pragma once

#include <signal.h>

#include <filesystem>

namespace polar {

// From now on SIGINT and SIGTERM remove the file marked unfinished, if any,
// and then end the program by the same signal (a shell shows exit status 130
// or 143). A signal that the program was started with ignored stays ignored.
void removeUnfinishedFileOnInterruption();

// Marks one file at a time as unfinished; the mark ends with the object.
// The program makes one file after another, so only one is ever marked.
class UnfinishedFile {
public:
    UnfinishedFile() = default;
    ~UnfinishedFile() { end(); }
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    // The file at `path` is unfinished from now on, in place of any other.
    // A path longer than the system takes is left unmarked: no file can be
    // made under it.
    void mark(const std::filesystem::path& path);
    // No file is unfinished any more.
    void end();
};

// While it lives, SIGINT and SIGTERM wait in this thread: around the steps
// that make a file and mark it, so that no interruption falls between them.
class InterruptionsHeld {
public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace polar
