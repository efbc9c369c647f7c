#include "interruption.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace polar {
namespace {

// The state the signal handler reads. It must be static: a handler reaches
// nothing else. Two buffers, so that a new mark is written where the handler
// is not reading, then made the marked one in one atomic step.
constexpr std::size_t kLongestPath = PATH_MAX;
char markedPaths[2][kLongestPath + 1];
std::atomic<int> marked{-1};  // the buffer of the mark, or -1 for none
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free mark");

extern "C" void removeUnfinishedAndEnd(int signalNumber) {
    const int slot = marked.load();
    if (slot >= 0) ::unlink(markedPaths[slot]);
    // Ended by the signal itself, so that the caller sees what ended it: the
    // signal waits while this handler runs and ends the program after it.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

sigset_t interruptions() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void removeUnfinishedFileOnInterruption() {
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (::sigaction(signalNumber, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeUnfinishedAndEnd;
        sigemptyset(&action.sa_mask);
        // Both wait while either is handled: one removal, one end.
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void UnfinishedFile::mark(const std::filesystem::path& path) {
    const std::string& text = path.native();
    if (text.size() > kLongestPath) {
        end();
        return;
    }
    const int slot = marked.load() == 0 ? 1 : 0;
    std::memcpy(markedPaths[slot], text.c_str(), text.size() + 1);
    marked.store(slot);
}

void UnfinishedFile::end() { marked.store(-1); }

InterruptionsHeld::InterruptionsHeld() {
    const sigset_t held = interruptions();
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

InterruptionsHeld::~InterruptionsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace polar
