/*
 * Tests the .pol reader. `parsePolarFile` takes nine lines of bytes into a `PolarRecord` of texts,
 * or returns a `PolarFileFailure` whose problem and line say why; `readPolarFile` does the same
 * for a path. With `NumberLines::Checked` a number line that is no number is refused, while
 * `NumberLines::AsText` keeps it. File tests build real and special files in a `TempDir`, and run
 * risky reads through `runInChild` with a deadline so that a read that blocks or grows too large
 * fails instead of stalling. The last tests cover how a name in UTF-8 or Latin-1 is held.
 */
#include "library/polar_file.h"

#include <gtest/gtest.h>

#include "core/held_text.h"
#include "support/guarded_child.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::Special;
using testing::TempDir;
using testing::writeBytes;

// `joined` puts `end` after every line, the last one included, so a caller that wants no final
// line end must trim it, as the next test does.
std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
}

// A valid record whose second line has a leading blank and whose third is empty, so the tests show
// both are accepted as number lines and kept as written.
const std::vector<std::string> kLines{"Demo, 15m", " 120", "",    "180", "0.62",
                                      "1.05",      "2.10", "4.5", "0.15"};

TEST(PolarFile, ReadsNineLinesAsTheyStand) {
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        const auto read =
            parsePolarFile(joined(kLines, end) + "line 10" + end + "line 11", NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(read)) << end.size();
        const PolarRecord& record = std::get<PolarRecord>(read);
        EXPECT_EQ(record.modelText, "Demo, 15m");
        EXPECT_EQ(record.v1Text, " 120");
        EXPECT_EQ(record.v2Text, "");
        EXPECT_EQ(record.v3Text, "180");
        EXPECT_EQ(record.w1Text, "0.62");
        EXPECT_EQ(record.w2Text, "1.05");
        EXPECT_EQ(record.w3Text, "2.10");
        EXPECT_EQ(record.weightText, "4.5");
        EXPECT_EQ(record.areaText, "0.15");
    }
}

TEST(PolarFile, TheLastLineNeedsNoLineEnd) {
    std::string bytes = joined(kLines, "\r\n");
    // Removing the two bytes of the final CR LF still leaves nine lines.
    bytes.resize(bytes.size() - 2);
    EXPECT_TRUE(std::holds_alternative<PolarRecord>(parsePolarFile(bytes, NumberLines::Checked)));
}

TEST(PolarFile, FewerThanNineLinesAreIncomplete) {
    std::vector<std::string> eight(kLines.begin(), kLines.end() - 1);
    // These inputs have no lines, eight lines, or a single line without an end.
    for (const std::string& bytes :
         {std::string(), joined(eight, "\r\n"), std::string("no line end at all")}) {
        const auto read = parsePolarFile(bytes, NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(read));
        EXPECT_EQ(std::get<PolarFileFailure>(read).problem, PolarFileProblem::Incomplete);
    }
}

TEST(PolarFile, ALineThatMustBeANumberAndIsNoneMakesNoPolarFile) {
    struct Case {
        std::size_t line;  // from 0, the model's name
        std::string text;
        int refusedLine;  // from 1; 0: the record is read
    };
    // Refused: words, a lone '-', a single blank, a unit before the number, and a lone byte above
    // ASCII. Accepted: a decimal comma even without a leading 0, a unit after the number, leading
    // blanks and a tab, an empty line, a signed exponent form, and any name line.
    const Case cases[] = {
        {1, "ninety", 2},   {3, "-", 4},   {6, " ", 7},    {7, "kg 350", 8},
        {8, "\xB2", 9},     {4, ",62", 0}, {4, "0,62", 0}, {1, "90 km/h", 0},
        {5, " \t 1.05", 0}, {8, "", 0},    {0, "", 0},     {0, "not a number", 0},
        {2, "+.5E1", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = kLines;
        lines[c.line] = c.text;
        const auto read = parsePolarFile(joined(lines, "\r\n"), NumberLines::Checked);
        if (c.refusedLine == 0) {
            EXPECT_TRUE(std::holds_alternative<PolarRecord>(read)) << c.text;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(read)) << c.text;
        const PolarFileFailure& failure = std::get<PolarFileFailure>(read);
        EXPECT_EQ(failure.problem, PolarFileProblem::NoNumber) << c.text;
        // The window keeps such a line as the text it is, to be read as 0.
        const auto asText = parsePolarFile(joined(lines, "\r\n"), NumberLines::AsText);
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(asText)) << c.text;
        EXPECT_EQ(std::get<PolarRecord>(asText).w3Text, lines[6]) << c.text;
        EXPECT_EQ(std::get<PolarRecord>(asText).areaText, lines[8]) << c.text;
        EXPECT_EQ(polarFileFailureText(failure),
                  "is not a polar file (line " + std::to_string(c.refusedLine) + " is no number)")
            << c.text;
    }
    // Other files: the first line that is no number is named.
    const std::string passwd =
        "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/bin/sh\n"
        "bin:x:2:2\nsys:x:3:3\nsync:x:4\ngames:x:5\nman:x:6\nlp:x:7\n"
        "mail:x:8\n";
    const std::string markdown =
        "# Glimra\n\nA program for polars.\n\n## Set-up\n\n1. Build\n"
        "2. Run\n3. Fly\n";
    const std::string shortText = "Glimra\nis a program\nfor polars\n";
    for (const auto& [bytes, line] :
         {std::pair{passwd, 2}, std::pair{markdown, 3}, std::pair{shortText, 2}}) {
        const auto read = parsePolarFile(bytes, NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(read)) << bytes;
        EXPECT_EQ(std::get<PolarFileFailure>(read).line, line) << bytes;
    }
    // Taken as text, nine lines of anything are a record and fewer are incomplete.
    EXPECT_TRUE(std::holds_alternative<PolarRecord>(parsePolarFile(passwd, NumberLines::AsText)));
    const auto shortRead = parsePolarFile(shortText, NumberLines::AsText);
    ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(shortRead));
    EXPECT_EQ(std::get<PolarFileFailure>(shortRead).problem, PolarFileProblem::Incomplete);
}

TEST(PolarFile, KeepsBytesAboveAsciiAndNul) {
    // The name is built with an explicit length, so the NUL byte stays in it. The record must hold
    // all four bytes, so reading does not stop at the NUL, and the lone high byte is kept as it
    // is.
    const std::string name("M\xE4\0x", 4);
    const auto read =
        parsePolarFile(name + "\r\n" + joined({"1", "2", "3", "4", "5", "6", "7", "8"}, "\r\n"),
                       NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarRecord>(read));
    EXPECT_EQ(std::get<PolarRecord>(read).modelText, name);
}

TEST(PolarFile, ExistsOnlyForFilesThatOpen) {
    TempDir dir;
    writeBytes(dir / "a.pol", joined(kLines, "\r\n"));
    // `exists` is true for the file that opens and false for both a missing path and a directory
    // named .pol. The missing read reports `CannotOpen`, with the open error's text as its
    // message.
    std::filesystem::create_directory(dir / "d.pol");
    EXPECT_TRUE(polar::exists(dir / "a.pol"));
    EXPECT_FALSE(polar::exists(dir / "missing.pol"));
    EXPECT_FALSE(polar::exists(dir / "d.pol"));
    EXPECT_TRUE(
        std::holds_alternative<PolarRecord>(readPolarFile(dir / "a.pol", NumberLines::Checked)));
    const auto missing = readPolarFile(dir / "missing.pol", NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(missing));
    EXPECT_EQ(std::get<PolarFileFailure>(missing).problem, PolarFileProblem::CannotOpen);
    EXPECT_EQ(polarFileFailureText(std::get<PolarFileFailure>(missing)),
              "No such file or directory");
}

TEST(PolarFile, WhatIsNotARegularFileIsNamedWithoutWaiting) {
    for (Special kind :
         {Special::Fifo, Special::LinkToFifo, Special::Socket, Special::LinkToDevZero}) {
        TempDir dir;
        const auto path = dir / "X.pol";
        ASSERT_TRUE(makeSpecial(kind, path)) << nameOf(kind);
        // In a child with a deadline: a read that waits fails instead of hanging.
        const testing::ChildEnd end = testing::runInChild([&] {
            const auto read = readPolarFile(path, NumberLines::Checked);
            const auto* failure = std::get_if<PolarFileFailure>(&read);
            return polar::exists(path) && failure &&
                           failure->problem == PolarFileProblem::NotRegular
                       ? 0
                       : 1;
        });
        EXPECT_TRUE(end.exited && end.code == 0) << nameOf(kind) << ": " << end.describe();
    }
}

TEST(PolarFile, ReadsNoMoreThanTheRecordOrTheBound) {
    TempDir dir;
    // Nine lines and then far more than the bound.
    writeBytes(dir / "long tail.pol",
               joined(kLines, "\r\n") + std::string(3 * kPolarFileLimit, 'x'));
    // The ninth line ends past the bound.
    writeBytes(dir / "long name.pol",
               std::string(kPolarFileLimit, 'M') + "\r\n" + joined(kLines, "\r\n"));
    // The record ends in the first few bytes of the long tail, so the reader stops there and the
    // tail of three times the bound is never needed. In long name.pol the first line alone fills
    // the bound, so the result is `Incomplete` even though all nine lines are in the file.
    const auto tail = readPolarFile(dir / "long tail.pol", NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarRecord>(tail));
    EXPECT_EQ(std::get<PolarRecord>(tail).areaText, "0.15");
    const auto name = readPolarFile(dir / "long name.pol", NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarFileFailure>(name));
    EXPECT_EQ(std::get<PolarFileFailure>(name).problem, PolarFileProblem::Incomplete);
}

TEST(PolarFile, AFileFarLargerThanMemoryIsReadOnlyToTheBound) {
    if (testing::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer needs more address space";
    TempDir dir;
    const auto path = dir / "huge.pol";
    writeBytes(path, joined({"Huge", "90", "130"}, "\r\n"));
    std::error_code error;
    std::filesystem::resize_file(path, std::uintmax_t{64} << 30, error);  // sparse: no disk used
    if (error) GTEST_SKIP() << "no sparse file of 64 GiB here: " << error.message();
    const testing::ChildEnd end = testing::runInChild(
        [&] {
            const auto read = readPolarFile(path, NumberLines::Checked);
            // Its fourth line is a megabyte of zero bytes.
            const auto* failure = std::get_if<PolarFileFailure>(&read);
            return failure && failure->problem == PolarFileProblem::NoNumber && failure->line == 4
                       ? 0
                       : 1;
        },
        std::chrono::seconds(60), rlim_t{512} << 20);
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
}

TEST(PolarFile, Utf8TextIsReadAsLatin1WhereItFits) {
    struct Case {
        std::string model;  // line 1 of the file as bytes
        std::string read;   // the model text that reaches the record
    };
    const Case cases[] = {
        {"K\xC3\xBCken", "K\xFCken"},                                // UTF-8 ü
        {"\xEF\xBB\xBFK\xC3\xBCken", "K\xFCken"},                    // with a byte-order mark
        {"\xEF\xBB\xBFPlain", "Plain"},                              // a mark before ASCII alone
        {"K\xFCken", "K\xFCken"},                                    // Latin-1 stays
        {"K\xC3\xBCken \xE2\x82\xAC", "K\xC3\xBCken \xE2\x82\xAC"},  // beyond Latin-1: bytes stay
        {"K\xC3", "K\xC3"},                                          // a cut sequence: bytes stay
    };
    // The name is turned into Latin-1, with a leading byte-order mark dropped, only when its UTF-8
    // is complete and each character fits Latin-1. A character beyond Latin-1, or a cut sequence,
    // leaves the bytes unchanged.
    for (const Case& c : cases) {
        std::vector<std::string> lines = kLines;
        lines[0] = c.model;
        const auto read = parsePolarFile(joined(lines, "\n"), NumberLines::Checked);
        ASSERT_TRUE(std::holds_alternative<PolarRecord>(read)) << c.model;
        EXPECT_EQ(std::get<PolarRecord>(read).modelText, c.read) << c.model;
        EXPECT_EQ(std::get<PolarRecord>(read).areaText, "0.15") << c.model;
    }
    // One decision for the whole file: Latin-1 in a later line keeps the UTF-8 of the first.
    std::vector<std::string> lines = kLines;
    lines[0] = "K\xC3\xBCken";
    lines[8] = "0.15 \xB2";
    const auto mixed = parsePolarFile(joined(lines, "\r\n"), NumberLines::Checked);
    ASSERT_TRUE(std::holds_alternative<PolarRecord>(mixed));
    EXPECT_EQ(std::get<PolarRecord>(mixed).modelText, "K\xC3\xBCken");
}

TEST(PolarFile, ANameInAnotherScriptIsHeldAsUtf8AndShownWhole) {
    // "Café 日本" and the Hebrew "דאון": kept as their UTF-8, also beside
    // Latin-1 in a later line, and taken as UTF-8 where they are shown.
    const std::string names[] = {"Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
                                 "\xD7\x93\xD7\x90\xD7\x95\xD7\x9F 2"};
    for (const std::string& name : names) {
        // Each name is tried with a plain area line and with one holding a lone high byte, so the
        // name's UTF-8 must be kept either way. `isWideUtf8` must recognise it, and
        // `utf8OfHeldText` must return it byte for byte.
        for (const char* area : {"0.15", "0.15 \xB2"}) {
            std::vector<std::string> lines = kLines;
            lines[0] = name;
            lines[8] = area;
            const auto read = parsePolarFile(joined(lines, "\r\n"), NumberLines::Checked);
            ASSERT_TRUE(std::holds_alternative<PolarRecord>(read)) << name;
            const std::string& held = std::get<PolarRecord>(read).modelText;
            EXPECT_EQ(held, name);
            EXPECT_TRUE(isWideUtf8(held)) << name;
            EXPECT_EQ(utf8OfHeldText(held), name);
        }
    }
}

}  // namespace
}  // namespace polar
