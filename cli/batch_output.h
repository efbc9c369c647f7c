// Where the batch modes print: results on one descriptor (standard output),
// one line per problem on another (standard error). Results are held and
// written in large pieces, a hundred thousand lines in a few dozen system
// calls; they go out before every message, so that output and problems keep
// their order where both reach one terminal or file. Every write of results
// is checked: a full disk, /dev/full or a closed pipe is a failure of the
// run, never a short list that looks complete.
#pragma once

#include <string>
#include <string_view>

namespace polar {

class BatchOutput {
public:
    // Writes results to `resultFd` and messages to `messageFd`. A descriptor
    // that is not open at the start is never written, so a file opened later
    // under its number gets nothing: results then fail as a closed output
    // does, messages are dropped.
    BatchOutput(int resultFd, int messageFd);
    BatchOutput(const BatchOutput&) = delete;
    BatchOutput& operator=(const BatchOutput&) = delete;

    // Puts result bytes out as they are, held until a piece is full or the
    // next message, flush or finish; nothing once the results' output has
    // failed.
    void write(std::string_view bytes);

    // Writes out the results held now. A mode that makes files flushes
    // after naming each, so that it never makes a file it cannot name.
    void flush();

    // True while every write of results that reached the descriptor has
    // gone through.
    bool ok() const { return error_ == 0; }

    // Puts out one message line ("\n" is added) with its control characters
    // and the bytes that are no UTF-8 shown escaped. Results written before
    // come out before it.
    void message(std::string_view line);

    // Says what is wrong with one file, "glimra: FILE: REASON", after the
    // results before it; the run then counts as one with a failed file. A
    // run whose results could not all be written says only that: the rest
    // of its messages are no use.
    void fileProblem(std::string_view file, std::string_view reason);

    // A note on one file that fails nothing, in the same form.
    void fileNote(std::string_view file, std::string_view text);

    // True once fileProblem has been called.
    bool anyFileFailed() const { return fileFailed_; }

    // Ends the results' output: closes its descriptor, whose close may report
    // what a write could not yet (a network file system). On any failure of
    // the results says "glimra: write error: REASON" and gives false.
    bool finish();

private:
    int resultFd_;
    int messageFd_;
    int error_ = 0;  // the error number of the first failed write of results
    bool fileFailed_ = false;
    std::string held_;  // results not yet written
};

}  // namespace polar
