// The first line names the columns. A comma between double quotes belongs to its cell, a cell never spans
// lines, and "\n" in a cell is a line break. Numbers come out in their plainest form: "007" is "7", "1.50" is
// "1.5".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace CSVParser {

// From column name to cell. A short line lacks its last columns.
using Row = std::map<std::string, std::string, std::less<>>;

// A line whose first cell is empty is skipped.
std::vector<Row> Parse(std::string_view a_oCSVStr);
// The names of the first line, as they stand.
std::vector<std::string_view> ParseColumns(std::string_view a_oCSVStr);
std::vector<Row> ParseFromRes(const std::string& a_oFilePath);

}  // namespace CSVParser
