// BatchOutput on its own: results held and written in large pieces, each
// message after the results written before it, and a failed write told once.
#include "cli/batch_output.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace polar {
namespace {

// What a pipe holds once its writing end is closed.
std::string drain(int readFd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(readFd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

// Results and messages on one file, as on a terminal or with 2>&1.
class OneFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe(fds_), 0);
        // Room for the whole test's output, so nothing waits for a reader.
        ::fcntl(fds_[1], F_SETPIPE_SZ, 1 << 20);
    }
    void TearDown() override { ::close(fds_[0]); }
    int writeEnd() const { return fds_[1]; }
    // Ends the output (which closes the writing end) and gives what it holds.
    std::string finished(BatchOutput& output, bool& ok) {
        ok = output.finish();
        return drain(fds_[0]);
    }

private:
    int fds_[2] = {-1, -1};
};

TEST_F(OneFile, EachMessageFollowsTheResultsBeforeIt) {
    BatchOutput output(writeEnd(), writeEnd());
    std::string expected;
    // Small results stay held until a message, large ones go out in pieces:
    // the order is kept either way.
    for (std::size_t round = 0; round < 3; ++round) {
        const std::string small = "line " + std::to_string(round) + "\r\n";
        const std::string large(100'000 + round, static_cast<char>('a' + round));
        output.write(small);
        output.message("problem " + std::to_string(round));
        output.write(large);
        output.write(small);
        expected += small + "problem " + std::to_string(round) + "\n" + large + small;
    }
    bool ok = false;
    EXPECT_EQ(finished(output, ok), expected);
    EXPECT_TRUE(ok);
}

TEST_F(OneFile, ManySmallResultsComeOutWholeAndInOrder) {
    BatchOutput output(writeEnd(), writeEnd());
    std::string expected;
    for (int i = 0; i < 20'000; ++i) {
        const std::string line = std::to_string(i) + ",-.00011389, .01430556\r\n";
        output.write(line);
        expected += line;
    }
    bool ok = false;
    EXPECT_EQ(finished(output, ok), expected);
    EXPECT_TRUE(ok);
}

TEST(BatchOutput, AResultThatCannotBeWrittenIsToldOnceAtTheEnd) {
    int results[2];
    int messages[2];
    ASSERT_EQ(::pipe(results), 0);
    ASSERT_EQ(::pipe(messages), 0);
    ::close(results[0]);  // nobody reads the results
    const auto previous = ::signal(SIGPIPE, SIG_IGN);
    BatchOutput output(results[1], messages[1]);
    output.write(std::string(200'000, 'x'));  // more than a piece: written at once, and fails
    EXPECT_FALSE(output.ok());
    output.write("more\n");
    output.flush();
    EXPECT_FALSE(output.finish());
    ::signal(SIGPIPE, previous);
    ::close(messages[1]);
    EXPECT_EQ(drain(messages[0]), "glimra: write error: Broken pipe\n");
    ::close(messages[0]);
}

}  // namespace
}  // namespace polar
