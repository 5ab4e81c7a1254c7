// Reads the project's own files, to hold what one of them names against what the others provide.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test {

// Throws when there is no such file.
std::string Contents(const std::filesystem::path& file);

// What the first group of `pattern` captures in the files below `place`, or in that one file, each with a
// file that holds it.
std::map<std::string, std::string> Mentions(const std::filesystem::path& place, const std::string& pattern);

}  // namespace test
