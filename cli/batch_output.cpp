#include "batch_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_access.h"
#include "core/message_text.h"

namespace polar {
namespace {

// Results are written when this much is held: few system calls, little memory.
constexpr std::size_t kPiece = 64 * 1024;

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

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

void BatchOutput::fileProblem(std::string_view file, std::string_view reason) {
    fileFailed_ = true;
    fileNote(file, reason);
}

void BatchOutput::fileNote(std::string_view file, std::string_view text) {
    flush();
    if (!ok()) return;
    std::string line = "glimra: ";
    line.append(file).append(": ").append(text);
    message(line);
}

bool BatchOutput::finish() {
    flush();
    if (resultFd_ >= 0) {
        // A failed close may still have closed the descriptor: never retried.
        if (::close(resultFd_) != 0 && ok() && errno != EINTR) error_ = errno;
        resultFd_ = -1;
    }
    if (ok()) return true;
    message("glimra: write error: " + systemReason(error_));
    return false;
}

}  // namespace polar
