// A polar in a folder the tests make read-only, and the user's home, whose
// own folder the window works in instead: the set-up of the tests of where
// the window works when it cannot write where it was opened.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace polar::testing {

// The polar opened in the shared folder, and another polar that may have its
// file name elsewhere.
inline const std::string kRacer =
    "Racer\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";
inline const std::string kOther = "Other\r\n90\r\n130\r\n180\r\n0.6\r\n1\r\n2\r\n300\r\n10\r\n";

// A folder of polars holding Racer.pol, and a home whose own folder
// (Documents/Glimra) is not made yet.
class SharedPolarFolder : public ::testing::Test {
protected:
    SharedPolarFolder() {
        std::filesystem::create_directories(shared);
        writeBytes(shared / "Racer.pol", kRacer);
    }

    TempDir dir;
    const std::filesystem::path shared = dir / "shared polars";
    const std::filesystem::path home = dir / "home";
    const std::filesystem::path documents = home / "Documents";
    const std::filesystem::path own = documents / "Glimra";
};

}  // namespace polar::testing
