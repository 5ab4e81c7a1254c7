#include "assets/project_files.h"

#include <regex>

#include "platform/storage/files.h"

namespace test {

std::string Contents(const std::filesystem::path& file) {
    return engine::ReadFile(file.string()).value();
}

std::map<std::string, std::string> Mentions(const std::filesystem::path& folder, const std::string& pattern) {
    const std::regex expression(pattern);
    std::map<std::string, std::string> mentions;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string text = Contents(entry.path());
        for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
            mentions.emplace((*match)[1], entry.path().string());
        }
    }
    return mentions;
}

}  // namespace test
