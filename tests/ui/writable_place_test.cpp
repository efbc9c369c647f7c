// Where the window works when the folder of the polar opened, or the folder
// it was started in, cannot be written: the user's own folder, with a copy of
// the polar that never replaces another file.
#include "ui/writable_place.h"

#include <gtest/gtest.h>

#include <map>

#include "library/polar_file.h"
#include "shared_polar_folder.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Each case starts from fresh "from" and "to" folders. The source always holds kRacer, so "the
// same file" means bytes equal to kRacer. A name already holding those bytes is reused without
// writing. Any other file or folder of the name moves the copy on to " (2)", " (3)" and so on. The
// capitals of the ending are kept, and an empty stem still gets its number, as " (2).pol".
TEST(CopyPolarInto, NeverOverAnotherFileAndTheSameBytesAreTheSameFile) {
    struct Case {
        const char* what;
        // An entry named here is made in "to" before the copy: a file with these bytes, or a
        // directory when the value is "<folder>".
        std::map<std::string, std::string> there;  // "<folder>" for a folder
        const char* source;
        const char* copy;
    };
    const Case cases[] = {
        {"a free name", {}, "Racer.pol", "Racer.pol"},
        {"the same file there", {{"Racer.pol", kRacer}}, "Racer.pol", "Racer.pol"},
        {"another file of the name", {{"Racer.pol", kOther}}, "Racer.pol", "Racer (2).pol"},
        {"two others",
         {{"Racer.pol", kOther}, {"Racer (2).pol", kOther}},
         "Racer.pol",
         "Racer (3).pol"},
        {"the same file as the second name",
         {{"Racer.pol", kOther}, {"Racer (2).pol", kRacer}},
         "Racer.pol",
         "Racer (2).pol"},
        {"a folder of the name", {{"Racer.pol", "<folder>"}}, "Racer.pol", "Racer (2).pol"},
        {"the same bytes and a line more",
         {{"Racer.pol", kRacer + "more\r\n"}},
         "Racer.pol",
         "Racer (2).pol"},
        {"capitals in the ending", {{"Glider.POL", kOther}}, "Glider.POL", "Glider (2).POL"},
        {"nothing before the ending", {{".pol", kOther}}, ".pol", " (2).pol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path from = dir / "from";
        const fs::path to = dir / "to";
        fs::create_directories(from);
        fs::create_directories(to);
        // The source's bytes never vary between cases, so only what is already in "to" decides the
        // name the copy gets.
        writeBytes(from / c.source, kRacer);
        for (const auto& [name, bytes] : c.there) {
            if (bytes == "<folder>") {
                fs::create_directory(to / name);
            } else {
                writeBytes(to / name, bytes);
            }
        }
        // The result is either the copy's name, relative to "to" as the comparison below shows, or
        // a CopyFailure with its reason.
        const auto copied = copyPolarInto(from / c.source, to);
        ASSERT_TRUE(std::holds_alternative<fs::path>(copied))
            << std::get<CopyFailure>(copied).reason;
        EXPECT_EQ(std::get<fs::path>(copied), fs::path(c.copy));
        // What was there stays; the copy holds the polar's bytes.
        auto expected = c.there;
        // When the copy reuses an entry that already holds kRacer, this assignment changes
        // nothing, and the comparison then proves that no second file was written.
        expected[c.copy] = kRacer;
        EXPECT_EQ(folderContents(to), expected);
    }
}

// Failures carry a readable reason, and sourceUnread tells a fault in reading the source apart
// from one in the destination. A missing destination folder reports the system's text with
// sourceUnread false, since the source was read.
TEST(CopyPolarInto, SaysWhyItCannotCopy) {
    TempDir dir;
    // This file is longer than kPolarFileLimit by the length of kRacer, so it is refused for its
    // size alone.
    writeBytes(dir / "Big.pol", kRacer + std::string(kPolarFileLimit, 'x'));
    writeBytes(dir / "Racer.pol", kRacer);
    struct Case {
        fs::path source, folder;
        std::string reason;
        bool sourceUnread;
    };
    const Case cases[] = {
        {"Big.pol", "to", "it is larger than any polar file", false},
        {"Gone.pol", ".", "No such file or directory", true},
        {"Racer.pol", "no folder", "No such file or directory", false},
    };
    for (const Case& c : cases) {
        const auto copied = copyPolarInto(dir / c.source, dir / c.folder);
        ASSERT_TRUE(std::holds_alternative<CopyFailure>(copied)) << c.source;
        EXPECT_EQ(std::get<CopyFailure>(copied).reason, c.reason) << c.source;
        EXPECT_EQ(std::get<CopyFailure>(copied).sourceUnread, c.sourceUnread) << c.source;
    }
}

// The shared folder of polars and the home, with the examples a first start
// copies, and a folder to fall back on.
class WritablePlaceTest : public SharedPolarFolder {
protected:
    // The shared folder gets frsmark1.dat, and the examples folder gets the two files that a first
    // start copies into the user's own folder. The fallback folder must exist before writablePlace
    // may pick it.
    WritablePlaceTest() {
        writeBytes(shared / "frsmark1.dat", " 0 \r\n");
        fs::create_directories(examples);
        writeBytes(examples / "Example.pol", kOther);
        writeBytes(examples / "polarhelp.txt", "help\r\n");
        fs::create_directories(fallback);
    }

    // The fallback list holds only the "started here" folder. A test that needs another list calls
    // writablePlace directly.
    WorkPlace place(std::optional<fs::path> polarFile, const fs::path& documentsFolder) const {
        return writablePlace({shared, std::move(polarFile)}, documentsFolder, examples, {fallback});
    }
    // This is the opening clause that every message about the read-only shared folder begins with.
    std::string cannotWrite() const {
        return "Glimra cannot write in '" + shared.string() + "' (" + ReadOnlyFolder::reason() +
               ")";
    }

    const fs::path examples = dir / "share" / "examples";
    const fs::path fallback = dir / "started here";
};

// With a writable shared folder, nothing moves and no message is given. The documents folder is
// not even created.
TEST_F(WritablePlaceTest, AFolderTheUserMayWriteIsUsedAsItIs) {
    const WorkPlace work = place(fs::path("Racer.pol"), documents);
    EXPECT_EQ(work.folder, shared);
    EXPECT_EQ(work.polarFile, fs::path("Racer.pol"));
    EXPECT_EQ(work.message, "");
    EXPECT_FALSE(fs::exists(documents));
}

TEST_F(WritablePlaceTest, APolarInAReadOnlyFolderIsCopiedToTheUsersOwnFolder) {
    const ReadOnlyFolder readOnly(shared);
    // ReadOnlyFolder keeps the folder unwritable for as long as it lives. The test is skipped
    // where that cannot be arranged.
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const WorkPlace work = place(fs::path("Racer.pol"), documents);
    EXPECT_EQ(work.folder, own);
    EXPECT_EQ(work.polarFile, fs::path("Racer.pol"));
    EXPECT_EQ(work.message, cannotWrite() + ", so it works in '" + own.string() +
                                "' instead, with a copy of 'Racer.pol'.");
    // Made as the first start makes it, with the copy beside the examples.
    EXPECT_EQ(folderContents(own),
              (std::map<std::string, std::string>{
                  {"Example.pol", kOther}, {"polarhelp.txt", "help\r\n"}, {"Racer.pol", kRacer}}));

    // Opened again: the copy there is the same file, and nothing is added.
    const WorkPlace again = place(fs::path("Racer.pol"), documents);
    // A second open finds the earlier copy holding the same bytes, so the same name is handed
    // back.
    EXPECT_EQ(again.polarFile, fs::path("Racer.pol"));
    // Three entries means the two examples and one copy, with nothing added on the second open.
    EXPECT_EQ(folderContents(own).size(), 3u);
}

TEST_F(WritablePlaceTest, AnotherPolarOfTheSameNameKeepsItsName) {
    // A different file named Racer.pol is put in the own folder before the shared folder is made
    // read-only, so the copy must take " (2)".
    fs::create_directories(own);
    writeBytes(own / "Racer.pol", kOther);
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const WorkPlace work = place(fs::path("Racer.pol"), documents);
    EXPECT_EQ(work.folder, own);
    EXPECT_EQ(work.polarFile, fs::path("Racer (2).pol"));
    EXPECT_EQ(work.message, cannotWrite() + ", so it works in '" + own.string() +
                                "' instead, with a copy of 'Racer.pol' named 'Racer (2).pol'.");
    EXPECT_EQ(readBytes(own / "Racer.pol"), kOther);
    EXPECT_EQ(readBytes(own / "Racer (2).pol"), kRacer);
}

TEST_F(WritablePlaceTest, AReadOnlyFolderStartedInLeadsToTheOwnFolder) {
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    // Without a polar there is nothing to copy. The message ends after naming the folder, and no
    // polar is picked.
    const WorkPlace work = place(std::nullopt, documents);
    EXPECT_EQ(work.folder, own);
    EXPECT_EQ(work.polarFile, std::nullopt);
    EXPECT_EQ(work.message, cannotWrite() + ", so it works in '" + own.string() + "' instead.");
}

TEST_F(WritablePlaceTest, APolarThatCannotBeCopiedIsSaidAndNotPicked) {
    // The oversized file is written while the folder can still be written. The copy then fails for
    // its size, and the reason appears in parentheses.
    writeBytes(shared / "Big.pol", kRacer + std::string(kPolarFileLimit, 'x'));
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const WorkPlace work = place(fs::path("Big.pol"), documents);
    EXPECT_EQ(work.folder, own);
    EXPECT_EQ(work.polarFile, std::nullopt);
    EXPECT_EQ(work.message, cannotWrite() + ", so it works in '" + own.string() +
                                "' instead; 'Big.pol' could not be copied there (it is larger "
                                "than any polar file).");
}

TEST_F(WritablePlaceTest, APolarThatCannotBeReadIsSaidSo) {
    // A link to a polar that is gone: the folder is not to blame.
    fs::create_symlink("nowhere/Gone.pol", shared / "Gone.pol");
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const WorkPlace work = place(fs::path("Gone.pol"), documents);
    EXPECT_EQ(work.folder, own);
    EXPECT_EQ(work.polarFile, std::nullopt);
    EXPECT_EQ(work.message, cannotWrite() + ", so it works in '" + own.string() +
                                "' instead; 'Gone.pol' could not be read (No such file or "
                                "directory).");
}

TEST_F(WritablePlaceTest, WithoutAnOwnFolderItFallsBackOrStops) {
    const ReadOnlyFolder readOnly(shared);
    if (!readOnly.made()) GTEST_SKIP() << readOnly.skipReason();
    const std::string noOwn =
        cannotWrite() +
        ", nor can it work in its own folder: there is no documents folder (HOME names no "
        "folder to use).";
    // An empty documents path means there is no own folder, so the copy goes into the fallback
    // folder.
    const WorkPlace fallen = place(fs::path("Racer.pol"), {});
    EXPECT_EQ(fallen.folder, fallback);
    EXPECT_EQ(fallen.polarFile, fs::path("Racer.pol"));
    EXPECT_EQ(fallen.message, noOwn + " It works in '" + fallback.string() +
                                  "' instead, with a copy of 'Racer.pol'.");
    EXPECT_EQ(readBytes(fallback / "Racer.pol"), kRacer);

    // The read-only folder itself is no folder to fall back on.
    const WorkPlace none = writablePlace({shared, fs::path("Racer.pol")}, {}, examples, {shared});
    EXPECT_EQ(none.folder, fs::path());
    EXPECT_EQ(none.polarFile, std::nullopt);
    EXPECT_EQ(none.message, noOwn +
                                " It has no other folder to work in: it never works in '/' nor in "
                                "a folder it cannot write to.");
}

}  // namespace
}  // namespace polar
