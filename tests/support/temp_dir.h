// A fresh directory for one test, removed afterwards, and the fixture files.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "files.h"

namespace polar::testing {

class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("glimra-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A fixture file committed with the tests.
inline std::string fixture(const std::string& relativePath) {
    return readBytes(std::filesystem::path(GLIMRA_TEST_DATA) / relativePath);
}

}  // namespace polar::testing
