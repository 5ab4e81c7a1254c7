/*
 * Gathers a path's regular files, folders searched to any depth, and runs one regular expression
 * over each file's whole text.
 */
#include "assets/project_files.h"

#include <regex>
#include <vector>

#include "platform/storage/files.h"

namespace test {

std::string Contents(const std::filesystem::path& file) {
    return engine::ReadFile(file.string()).value();
}

std::map<std::string, std::string> Mentions(const std::filesystem::path& place, const std::string& pattern) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_regular_file(place)) {
        files.push_back(place);
    } else {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    const std::regex expression(pattern);
    std::map<std::string, std::string> mentions;
    for (const auto& file : files) {
        const std::string text = Contents(file);
        for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
            // An existing key is left alone, so a name captured in several files keeps the first
            // file visited. The directory walk has no fixed order, so which file that is may vary.
            mentions.emplace((*match)[1], file.string());
        }
    }
    return mentions;
}

}  // namespace test
