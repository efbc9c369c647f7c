// Runs a piece of a test in a child process with a deadline, so that a read
// that waits for ever or eats all memory fails the test instead of hanging
// or killing it. POSIX only.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace polar::testing {

// True when built with AddressSanitizer, whose shadow memory needs far more
// address space than any memory limit a test could set.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// How a guarded child ended.
struct ChildEnd {
    bool finished = false;  // false: killed at the deadline
    bool exited = false;    // false: ended by a signal (an abort, say)
    int code = 0;           // the exit code, or the signal
    std::string describe() const {
        if (!finished) return "still running at the deadline";
        return exited ? "exit code " + std::to_string(code) : "signal " + std::to_string(code);
    }
};

// Runs `body` in a child and gives how it ended: its result as the exit code.
// `addressSpace` (bytes, 0 for none) limits the child's memory.
inline ChildEnd runInChild(const std::function<int()>& body,
                           std::chrono::seconds deadline = std::chrono::seconds(20),
                           rlim_t addressSpace = 0) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return ChildEnd{true, true, -1};
    if (child == 0) {
        if (addressSpace != 0) {
            const rlimit limit{addressSpace, addressSpace};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(125);
        }
        int code = 126;
        try {
            code = body();
        } catch (...) {
            code = 127;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return ChildEnd{};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) return ChildEnd{true, true, WEXITSTATUS(status)};
    return ChildEnd{true, false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

}  // namespace polar::testing
