/*
 * Gives tests the source and build folders fixed at compile time, and a uniquely named scratch
 * folder that lives as long as its TempDir.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {

std::filesystem::path SourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    return BUILD_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "pipeloom-XXXXXX";
    // mkdtemp writes the real name over the six X, so afterwards pattern is the path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace test
