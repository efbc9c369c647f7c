// What the window's arguments name: a folder, a polar file to pick, or why
// they name neither, in the words the batch modes use for the same file.
#include "ui/window_place.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace polar {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::writeBytes;

TEST(WindowPlace, AFolderOrAPolarFileOrWhyNeither) {
    const TempDir dir;
    const fs::path folder = dir.path() / "polars";
    fs::create_directories(folder / "Folder.pol");
    writeBytes(folder / "Racer.pol", "Racer\r\n");
    writeBytes(folder / "notes.txt", "notes\r\n");
    ASSERT_EQ(::mkfifo((folder / "Pipe.pol").c_str(), 0600), 0);

    const auto place = [](const fs::path& path) { return windowPlace({path.string()}); };
    const auto reason = [&](const fs::path& path) {
        const auto result = place(path);
        return std::holds_alternative<std::string>(result) ? std::get<std::string>(result)
                                                           : std::string("(a place)");
    };

    const auto inFolder = std::get<WindowPlace>(place(folder));
    EXPECT_EQ(inFolder.folder, folder);
    EXPECT_FALSE(inFolder.polarFile);
    const auto picked = std::get<WindowPlace>(place(folder / "Racer.pol"));
    EXPECT_EQ(picked.folder, folder);
    EXPECT_EQ(picked.polarFile, fs::path("Racer.pol"));
    // A folder whose name ends in .pol is a folder to work in.
    EXPECT_EQ(std::get<WindowPlace>(place(folder / "Folder.pol")).folder, folder / "Folder.pol");

    const std::string pipe = (folder / "Pipe.pol").string();
    EXPECT_EQ(reason(folder / "Pipe.pol"), "'" + pipe + "' is not a regular file");
    const std::string missing = (folder / "Missing.pol").string();
    EXPECT_EQ(reason(folder / "Missing.pol"), "'" + missing + "' does not exist");
    const std::string notes = (folder / "notes.txt").string();
    EXPECT_EQ(reason(folder / "notes.txt"), "'" + notes + "' is not a folder or a .pol file");
}

}  // namespace
}  // namespace polar
