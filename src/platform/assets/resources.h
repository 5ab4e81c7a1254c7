// The one door to the asset folders. A resource path has "/" between its names and no extension, and cannot
// leave the folders.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

// Searched in this order, file by file.
void SetFolders(std::vector<std::string> folders);

struct File {
    // The resource path with its extension, for error messages.
    std::string name;
    std::string bytes;
};

// The resource with the first of `extensions` (".json") that exists, or nothing. Throws for a path that is
// absolute or climbs, and for a file that cannot be read.
std::optional<File> Read(std::string_view path, std::span<const std::string_view> extensions);

// Whether Read has been asked for the resource path since the folders were set, whatever it found: for tools
// that check what a launch made of the files it looked for.
bool WasSought(std::string_view path);

// The resource paths of the files in `folder` and below it that have one of `extensions`, sorted.
std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions);

}  // namespace engine::resources
