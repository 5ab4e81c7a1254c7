/*
 * Fetches a table's text, checks its columns and reads typed cells from its rows, with
 * engine::Error for what is wrong. A reader runs the caller's callback inside NameFileInErrors, so
 * whatever the callback throws, from the column check or from a cell, passes through there.
 */
#include "framework/data/tables/table_rows.h"

#include "foundation/serialization/record_files.h"
#include "foundation/values/collections.h"
#include "foundation/values/format.h"
#include "foundation/values/text.h"
#include "framework/data/res_manager.h"
#include "platform/assets/text_asset.h"

const std::string& CTableRow::GetStr(std::string_view a_oColumn) const {
    // A column that the table has can still be missing here, since a short line lacks its last
    // cells.
    const auto oFound = m_oCells.find(a_oColumn);
    if (oFound == m_oCells.end()) {
        Fail(a_oColumn, "is missing");
    }
    return oFound->second;
}

int CTableRow::GetInt(std::string_view a_oColumn) const {
    // GetStr throws first for a missing cell, so the error below is only about a cell that is
    // there but does not convert.
    const auto oVal = CExtension::ExToTryIntVal(GetStr(a_oColumn));
    if (!oVal) {
        Fail(a_oColumn, "is not an integer");
    }
    return *oVal;
}

float CTableRow::GetFlt(std::string_view a_oColumn) const {
    const auto oVal = CExtension::ExToTryFltVal(GetStr(a_oColumn));
    if (!oVal) {
        Fail(a_oColumn, "is not a number");
    }
    return *oVal;
}

void CTableRow::Fail(std::string_view a_oColumn, std::string_view a_oProblem) const {
    // Looked up directly and not through ID(), which would come back here without end when the ID
    // itself is the missing cell.
    const std::string oID = CAccessExtension::ExGetVal(m_oCells, "ID", "");
    throw engine::Error(CFunc::Format("\"{0}\" {1} in the row \"{2}\"", a_oColumn, a_oProblem, oID));
}

namespace CFunc {

void RequireColumns(std::string_view a_oCSVStr, std::initializer_list<std::string_view> a_oColumns) {
    // Comes first, so that a blank table is reported as empty and not as lacking its first column.
    if (a_oCSVStr.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw engine::Error("the table is empty");
    }
    const auto oColumnList = CSVParser::ParseColumns(a_oCSVStr);
    for (const std::string_view oColumn : a_oColumns) {
        if (!CAccessExtension::ExIsContains(oColumnList, oColumn)) {
            throw engine::Error(CFunc::Format("the table has no column \"{0}\"", oColumn));
        }
    }
}

void ReadTable(const std::string& a_oFilePath, const TableCallback& a_oCallback) {
    // The callback gets only a view of this string, so it must copy whatever it wants to keep.
    const std::string oCSVStr = ReadStr(a_oFilePath);
    NameFileInErrors(a_oFilePath, [&] { a_oCallback(a_oFilePath, oCSVStr); });
}

void ReadTableFromRes(const std::string& a_oFilePath, const TableCallback& a_oCallback) {
    // From here on only this call holds the text, however the reading ends.
    const auto oText = CResManager::Inst().TakeTextAsset(a_oFilePath, ".csv");
    NameFileInErrors(oText->FileName(), [&] { a_oCallback(oText->FileName(), oText->Bytes()); });
}

}  // namespace CFunc
