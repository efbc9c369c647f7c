// The folder the program works in when started from the desktop menu: the
// first start, what it refuses, and the documents folder it starts from.
#include "ui/start_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

namespace fs = std::filesystem;
using testing::folderContents;
using testing::readBytes;
using testing::SmallDisk;
using testing::TempDir;
using testing::writeBytes;

mode_t modeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A home with a documents folder not made yet, a small examples folder, and
// a folder to fall back on.
class StartFolderTest : public ::testing::Test {
protected:
    StartFolderTest() {
        fs::create_directories(examples);
        writeBytes(examples / "E-Glider 2m.pol", "E-Glider 2m\r\n40\r\n60\r\n90\r\n");
        writeBytes(examples / "Vintage Wood.pol", "Vintage Wood\r\n50\r\n70\r\n100\r\n");
        writeBytes(examples / "polarhelp.txt", "help\r\n");
        fs::create_directories(examples / "a subfolder");  // not an example: not copied
        fs::create_directories(fallback);
    }
    StartFolder menuStart() const {
        return startFolder("/usr/bin/glimra-home", documents, examples, {fallback});
    }
    std::string cannotWork(const std::string& reason) const {
        return "Glimra cannot work in its own folder: " + reason + ". It works in '" +
               fallback.string() + "' instead.";
    }

    TempDir dir;
    const fs::path home = dir / "home";
    const fs::path documents = home / "Documents";
    const fs::path folder = documents / "Glimra";
    const fs::path examples = dir / "share" / "examples";
    const fs::path fallback = dir / "started here";
};

// Only a program path whose final component is exactly the menu name selects the own folder. A
// longer name, another name, or that name used as a directory all start in '.', with no message
// and without creating the folder.
TEST_F(StartFolderTest, FollowsTheProgramName) {
    const struct {
        const char* program;
        bool menu;
    } cases[] = {
        {"/usr/bin/glimra-home", true}, {"glimra-home", true},
        {"/usr/bin/glimra", false},     {"glimra", false},
        {"/opt/glimra-home-2", false},  {"glimra-home/x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const StartFolder start = startFolder(c.program, documents, examples, {fallback});
        EXPECT_EQ(start.folder, c.menu ? folder : fs::path("."));
        EXPECT_EQ(start.message, "");
        EXPECT_EQ(fs::exists(folder), c.menu);
        // Removing home after each case makes the next case a first start again, so the existence
        // check shows whether this case alone created the folder.
        fs::remove_all(home);
    }
}

// The two starts differ: a first start must create and fill the folder, and a later start must
// leave the folder exactly as the user left it.
TEST_F(StartFolderTest, TheFirstStartMakesTheFolderAndLaterOnesKeepIt) {
    // A restrictive umask during the first start shows the folder is made with the usual mode less
    // the umask, 0750 here, rather than a fixed mode. The old mask is put back right after so
    // nothing later depends on it.
    const mode_t previousMask = ::umask(027);
    const StartFolder first = menuStart();
    ::umask(previousMask);
    EXPECT_EQ(first.folder, folder);
    EXPECT_EQ(first.message, "");
    const std::map<std::string, std::string> expected{
        {"E-Glider 2m.pol", "E-Glider 2m\r\n40\r\n60\r\n90\r\n"},
        {"Vintage Wood.pol", "Vintage Wood\r\n50\r\n70\r\n100\r\n"},
        {"polarhelp.txt", "help\r\n"},
    };
    // Only the three plain files arrive, byte for byte with their CRLF endings; the subfolder
    // among the examples is not copied.
    EXPECT_EQ(folderContents(folder), expected);
    // Nothing beside it, not even the hidden folder it was filled in.
    EXPECT_EQ(folderContents(documents),
              (std::map<std::string, std::string>{{"Glimra", "<folder>"}}));
    // A folder as any other the user makes: 0777 less the umask.
    EXPECT_EQ(modeOf(folder), mode_t{0750});

    // The user removes one example and changes another; the next start keeps that.
    fs::remove(folder / "E-Glider 2m.pol");
    writeBytes(folder / "Vintage Wood.pol", "mine");
    // The snapshot is taken after the user's edits, so the second start must neither restore the
    // removed example nor overwrite 'mine'.
    const auto before = folderContents(folder);
    const StartFolder second = menuStart();
    EXPECT_EQ(second.folder, folder);
    EXPECT_EQ(second.message, "");
    EXPECT_EQ(folderContents(folder), before);
}

// Hidden folders under names a first start might use while filling hold user files. After the
// start they must be byte for byte as before.
TEST_F(StartFolderTest, NeverRemovesAFolderOfTheUsersOwn) {
    // Hidden folders under the names a first start might think of.
    for (const char* name : {".Glimra.new", ".Glimra-000000", ".Glimra"}) {
        fs::create_directories(documents / name);
        writeBytes(documents / name / "precious.pol", name);
    }
    const auto before = folderContents(documents);
    EXPECT_EQ(menuStart().folder, folder);
    for (const char* name : {".Glimra.new", ".Glimra-000000", ".Glimra"})
        EXPECT_EQ(readBytes(documents / name / "precious.pol"), name) << name;
    auto after = folderContents(documents);
    // The newly made own folder is the only expected difference in documents, so it is dropped
    // before comparing.
    after.erase("Glimra");
    EXPECT_EQ(after, before);
}

// Anything already standing under the folder's name that is not a directory is refused. The start
// falls back, the message quotes the path with the reason, and documents is left unchanged.
TEST_F(StartFolderTest, WhatStandsUnderItsNameIsLeftAloneAndNamed) {
    const std::string place = "'" + folder.string() + "'";
    const struct {
        const char* what;
        void (*make)(const fs::path& folder);
        std::string reason;
    } cases[] = {
        {"a file", [](const fs::path& f) { writeBytes(f, "a file"); }, " is not a folder"},
        {"a dangling link",
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); },
         " is a symbolic link that leads nowhere"},
        {"a link to a file",
         [](const fs::path& f) {
             // A link to a regular file gets the same reason as a plain file, so the check follows
             // links. Only a link whose target is missing gets its own reason.
             writeBytes(f.parent_path() / "file", "x");
             fs::create_symlink(f.parent_path() / "file", f);
         },
         " is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(documents);
        c.make(folder);
        const auto before = folderContents(documents);
        const StartFolder start = menuStart();
        EXPECT_EQ(start.folder, fallback);
        EXPECT_EQ(start.message, cannotWork(place + c.reason));
        EXPECT_EQ(folderContents(documents), before);
        // Clearing documents frees the name for the next case.
        fs::remove_all(documents);
    }
}

// With the examples folder missing, the own folder is not even created. The message names both the
// folder and the missing examples path.
TEST_F(StartFolderTest, WithoutExamplesNoFolderIsMade) {
    const StartFolder start =
        startFolder("glimra-home", documents, dir / "no examples", {fallback});
    EXPECT_EQ(start.folder, fallback);
    EXPECT_EQ(start.message, cannotWork("'" + folder.string() +
                                        "' is not made: the example polars are not installed ('" +
                                        (dir / "no examples").string() + "' is missing)"));
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(StartFolderTest, WithoutADocumentsFolder) {
    // An empty documents path stands for having no documents folder; the reason given points at
    // HOME.
    const StartFolder start = startFolder("glimra-home", {}, examples, {fallback});
    EXPECT_EQ(start.folder, fallback);
    EXPECT_EQ(start.message,
              cannotWork("there is no documents folder (HOME names no folder to use)"));
}

// The root, written with one slash or two, a relative path, a missing path and a file are all
// passed over as fallbacks. When every candidate is passed over, the folder is empty and a second
// sentence replaces the 'works in' one.
TEST_F(StartFolderTest, NeverFallsBackOnTheRootOrAFolderItCannotUse) {
    writeBytes(dir / "a file", "x");
    const std::vector<fs::path> unusable{"/", "//", "relative", dir / "missing", dir / "a file"};
    const StartFolder none = startFolder("glimra-home", {}, examples, unusable);
    EXPECT_EQ(none.folder, fs::path());
    EXPECT_EQ(none.message,
              "Glimra cannot work in its own folder: there is no documents folder (HOME names no "
              "folder to use). It has no other folder to work in: it never works in '/' nor in a "
              "folder it cannot write to.");

    // Appending one usable folder after the unusable ones shows that they are skipped and the
    // later usable candidate is taken.
    std::vector<fs::path> withOne = unusable;
    withOne.push_back(fallback);
    EXPECT_EQ(startFolder("glimra-home", {}, examples, withOne).folder, fallback);
}

TEST_F(StartFolderTest, AFolderItCannotWriteIsRefused) {
    fs::create_directories(folder);
    // Permissions stop a user; root only a read-only file system.
    const bool root = ::geteuid() == 0;
    std::optional<SmallDisk> disk;
    if (root) {
        disk.emplace(folder, SmallDisk::Access::ReadOnly);
        if (!disk->mounted()) GTEST_SKIP() << disk->skipReason();
    } else {
        // Only read and search for the owner, so an ordinary user cannot create files inside.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const StartFolder start = menuStart();
    EXPECT_EQ(start.folder, fallback);
    // The reason in parentheses is the system's error text, which differs between the two ways the
    // folder was made unwritable.
    const std::string reason = root ? "Read-only file system" : "Permission denied";
    EXPECT_EQ(start.message,
              cannotWork("'" + folder.string() + "': it cannot be written to (" + reason + ")"));

    // Nor is such a folder taken to fall back on.
    const StartFolder none = startFolder("glimra-home", {}, examples, {folder});
    EXPECT_EQ(none.folder, fs::path());
    // Write permission is given back so the temporary directory can be removed.
    if (!root) fs::permissions(folder, fs::perms::owner_all);
}

// A small disk mounted on documents is filled to leave room for one example only, so filling the
// folder fails partway. The start falls back, and documents afterwards holds nothing but the
// filler: no partial own folder and no hidden one.
TEST_F(StartFolderTest, AFullDiskLeavesNothingAndTheNextStartTriesAgain) {
    fs::create_directories(documents);
    const SmallDisk disk(documents);
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
    // Room for the first example only.
    ASSERT_TRUE(disk.fillLeaving(1));
    const StartFolder failed = menuStart();
    EXPECT_EQ(failed.folder, fallback);
    // rfind from position 0 tests that the message begins with this prefix. What lies between it
    // and the system's reason is not checked.
    EXPECT_EQ(failed.message.rfind("Glimra cannot work in its own folder: '" + folder.string() +
                                       "' cannot be filled with the examples (",
                                   0),
              0u)
        << failed.message;
    EXPECT_NE(failed.message.find(": No space left on device). It works in '" + fallback.string() +
                                  "' instead."),
              std::string::npos)
        << failed.message;
    EXPECT_EQ(folderContents(documents),
              (std::map<std::string, std::string>{{"filler", readBytes(documents / "filler")}}));

    // Once the disk has room again, the next start is a first start once more and fills the folder
    // with all three files.
    disk.empty();
    const StartFolder next = menuStart();
    EXPECT_EQ(next.folder, folder);
    EXPECT_EQ(next.message, "");
    EXPECT_EQ(folderContents(folder).size(), 3u);
    EXPECT_EQ(readBytes(folder / "Vintage Wood.pol"), "Vintage Wood\r\n50\r\n70\r\n100\r\n");
}

// Sets environment variables for one test and restores them afterwards.
class Environment {
public:
    // The first set of a name records its value before any change, with absent as nullopt. Later
    // sets of the same name keep that original.
    void set(const char* name, const std::optional<std::string>& value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Environment() {
        // Replaying the originals through set restores or unsets each name. Because every name is
        // already recorded, nothing new is saved here.
        for (const auto& [name, value] : saved_) set(name.c_str(), value);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// documentsFolder takes the documents line of user-dirs.dirs over XDG_DOCUMENTS_DIR. $HOME is
// replaced only as the whole word, and an empty or relative value falls back to HOME/Documents. An
// unusable HOME gives an empty path even when the variable names an absolute folder.
TEST(DocumentsFolder, IsAbsoluteOrNone) {
    TempDir dir;
    const fs::path home = dir / "home";
    fs::create_directories(home / ".config");
    fs::create_directories(dir / "config");
    const std::string userDirs = (home / ".config" / "user-dirs.dirs").string();
    const struct {
        const char* what;
        std::optional<std::string> home;
        std::optional<std::string> userDirsLine;  // in ~/.config/user-dirs.dirs
        std::optional<std::string> variable;      // XDG_DOCUMENTS_DIR
        fs::path expected;
    } cases[] = {
        {"nothing set", home.string(), std::nullopt, std::nullopt, home / "Documents"},
        {"the desktop's own", home.string(), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", std::nullopt,
         home / "Dokumente"},
        {"absolute", home.string(), "XDG_DOCUMENTS_DIR=\"/srv/docs\"", std::nullopt, "/srv/docs"},
        {"escaped quote", home.string(), "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"",
         std::nullopt, home / "My \"Docs\""},
        {"the home itself", home.string(), "XDG_DOCUMENTS_DIR=\"$HOME/\"", std::nullopt, home},
        {"empty", home.string(), "XDG_DOCUMENTS_DIR=\"\"", std::nullopt, home / "Documents"},
        {"relative", home.string(), "XDG_DOCUMENTS_DIR=\"relative/docs\"", std::nullopt,
         home / "Documents"},
        {"$HOMEWORK is no $HOME", home.string(), "XDG_DOCUMENTS_DIR=\"$HOMEWORK\"", std::nullopt,
         home / "Documents"},
        {"the file wins over the environment", home.string(), "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"",
         "/elsewhere", home / "Docs"},
        {"the environment alone", home.string(), std::nullopt, "/srv/env-docs", "/srv/env-docs"},
        {"an empty variable", home.string(), std::nullopt, "", home / "Documents"},
        {"a relative variable", home.string(), std::nullopt, "docs", home / "Documents"},
        {"no HOME", std::nullopt, std::nullopt, "/srv/docs", fs::path()},
        {"an empty HOME", "", std::nullopt, std::nullopt, fs::path()},
        {"a relative HOME", "home", std::nullopt, std::nullopt, fs::path()},
        {"HOME is the root", "/", std::nullopt, std::nullopt, fs::path()},
        {"HOME is missing", (dir / "gone").string(), std::nullopt, std::nullopt, fs::path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment;
        environment.set("HOME", c.home);
        // With XDG_CONFIG_HOME unset, the file under home/.config is the one read.
        environment.set("XDG_CONFIG_HOME", std::nullopt);
        environment.set("XDG_DOCUMENTS_DIR", c.variable);
        // The file is removed before each case so a line from an earlier case never carries over.
        fs::remove(userDirs);
        if (c.userDirsLine)
            writeBytes(userDirs, "# written by the desktop\n" + *c.userDirsLine + "\n");
        EXPECT_EQ(documentsFolder(), c.expected);
    }

    // XDG_CONFIG_HOME, when absolute, holds the file instead.
    Environment environment;
    environment.set("HOME", home.string());
    environment.set("XDG_DOCUMENTS_DIR", std::nullopt);
    writeBytes(userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/from-dot-config\"\n");
    writeBytes(dir / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/from-config\"\n");
    environment.set("XDG_CONFIG_HOME", (dir / "config").string());
    EXPECT_EQ(documentsFolder(), home / "from-config");
    // A relative XDG_CONFIG_HOME is ignored and home/.config is read again.
    environment.set("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(documentsFolder(), home / "from-dot-config");
}

}  // namespace
}  // namespace polar
