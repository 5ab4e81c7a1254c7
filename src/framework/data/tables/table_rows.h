// What the string table and the value table share: rows with an "ID" and a "Replace" column.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/data/tables/csv_parser.h"

// A cell that is missing or not of the type asked for throws engine::Error.
class CTableRow {
public:
    explicit CTableRow(const CSVParser::Row& a_oCells) : m_oCells(a_oCells) {}

    const std::string& ID() const { return GetStr("ID"); }

    // Whether the row overwrites an earlier one of its ID.
    bool IsReplace() const { return GetInt("Replace") != 0; }

    const std::string& GetStr(std::string_view a_oColumn) const;
    int GetInt(std::string_view a_oColumn) const;
    float GetFlt(std::string_view a_oColumn) const;

private:
    [[noreturn]] void Fail(std::string_view a_oColumn, std::string_view a_oProblem) const;

    const CSVParser::Row& m_oCells;
};

namespace CFunc {

// Takes the name of the file that was read, with its own extension, and its CSV text.
using TableCallback = std::function<void(const std::string& a_oFileName, std::string_view a_oCSVStr)>;

// A table that is empty, or that lacks a column which its rows must have, is damaged: throws engine::Error.
void RequireColumns(std::string_view a_oCSVStr, std::initializer_list<std::string_view> a_oColumns);

// Each hands over the file. An error while it is read names the file. A missing file reads as
// empty; a missing resource is an error.
void ReadTable(const std::string& a_oFilePath, const TableCallback& a_oCallback);
void ReadTableFromRes(const std::string& a_oFilePath, const TableCallback& a_oCallback);

}  // namespace CFunc
