/*
 * Finds files by resource path across an ordered list of folders, trying each extension in one
 * folder before going on to the next. The folder list and the set of paths asked for share one
 * lasting record, so setting the folders also forgets what was sought. Reading and listing both
 * refuse an absolute or climbing path before they touch the disk.
 */
#include "platform/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/base/lasting.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::vector<std::string> paths;
    std::set<std::string, std::less<>> sought;
};

void RejectEscape(std::string_view path) {
    const fs::path names(path);
    if (names.is_absolute() || path.find('\0') != path.npos ||
        std::find(names.begin(), names.end(), "..") != names.end()) {
        throw Error(fmt::format("{}: a resource path cannot leave the asset folders", path));
    }
}

// The stream opens at its end, so the position told is the size. One that failed to open gets an
// empty buffer, and the seek and read then fail and throw.
std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw Error(fmt::format("{}: cannot be read", file.string()));
    }
    return bytes;
}

}  // namespace

void SetFolders(std::vector<std::string> folders) {
    Lasting<Folders>() = {std::move(folders), {}};
}

std::optional<File> Read(std::string_view path, std::span<const std::string_view> extensions) {
    RejectEscape(path);
    auto& all = Lasting<Folders>();
    // Noted before the search, so that a path without a file counts as sought too.
    all.sought.emplace(path);
    for (const std::string& folder : all.paths) {
        for (const std::string_view extension : extensions) {
            const std::string name = std::string(path).append(extension);
            const fs::path file = fs::path(folder) / name;
            if (std::error_code absent; fs::is_regular_file(file, absent)) {
                return File{name, ReadWhole(file)};
            }
        }
    }
    return std::nullopt;
}

bool WasSought(std::string_view path) {
    return Lasting<Folders>().sought.contains(path);
}

std::vector<std::string> List(std::string_view folder, std::span<const std::string_view> extensions) {
    RejectEscape(folder);
    std::set<std::string> paths;
    for (const fs::path root : Lasting<Folders>().paths) {
        std::error_code absent;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, absent)) {
            if (std::ranges::find(extensions, file.extension().string()) != extensions.end()) {
                // A file that several folders or extensions offer is listed once: under the root
                // `data`, `data/a/b.json` gives `a/b`.
                paths.insert(file.lexically_relative(root).replace_extension());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine::resources
