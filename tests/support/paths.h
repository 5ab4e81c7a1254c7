// Where a test finds things, and a folder of its own to write in.
#pragma once

#include <filesystem>
#include <string_view>

namespace test {

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

// An empty folder that is removed with the object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }

    // Makes the folders on the way, and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
