#include "batch_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/message_text.h"

namespace polar {
namespace {

// Results are written when this much is held: few system calls, little memory.
constexpr std::size_t kPiece = 64 * 1024;

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// Writes every byte, going on after a partial write or an interruption;
// gives the error number of a failure, or 0.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

BatchOutput::BatchOutput(int resultFd, int messageFd)
    : resultFd_(isOpen(resultFd) ? resultFd : -1), messageFd_(isOpen(messageFd) ? messageFd : -1) {}

void BatchOutput::write(std::string_view bytes) {
    if (!ok()) return;
    if (held_.size() + bytes.size() < kPiece) {
        if (held_.capacity() < kPiece) held_.reserve(kPiece);
        held_ += bytes;
        return;
    }
    flush();
    // A large piece goes out as it is, without a copy.
    if (!ok()) return;
    if (bytes.size() >= kPiece) {
        error_ = resultFd_ >= 0 ? writeAll(resultFd_, bytes) : EBADF;
    } else {
        held_ += bytes;
    }
}

void BatchOutput::flush() {
    if (held_.empty() || !ok()) return;
    error_ = resultFd_ >= 0 ? writeAll(resultFd_, held_) : EBADF;
    held_.clear();
}

void BatchOutput::message(std::string_view line) {
    flush();
    if (messageFd_ >= 0) writeAll(messageFd_, printableText(line, TextBytes::Utf8) + "\n");
}

bool BatchOutput::finish() {
    flush();
    if (resultFd_ >= 0) {
        // A failed close may still have closed the descriptor: never retried.
        if (::close(resultFd_) != 0 && ok() && errno != EINTR) error_ = errno;
        resultFd_ = -1;
    }
    if (ok()) return true;
    message("glimra: write error: " + std::generic_category().message(error_));
    return false;
}

}  // namespace polar
