#include "batch_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/message_text.h"

namespace polar {
namespace {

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
    error_ = resultFd_ >= 0 ? writeAll(resultFd_, bytes) : EBADF;
}

void BatchOutput::message(std::string_view line) {
    // Results go out as they are written, so they already precede the line.
    if (messageFd_ >= 0) writeAll(messageFd_, printableText(line, TextBytes::Utf8) + "\n");
}

bool BatchOutput::finish() {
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
