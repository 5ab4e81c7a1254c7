/*
 * Holds integers, floats and texts in three separate maps, filled by the Add methods or from a
 * table. A load checks the columns, then LoadRow lets the row's ValType pick the Add method, so
 * rows follow the same replacement rule as values added from code.
 */
#include "framework/data/tables/val_table.h"

#include "foundation/enums.h"
#include "foundation/values/collections.h"
#include "framework/data/tables/table_rows.h"

int CValTable::GetInt(const std::string& a_oKey, int a_nDefVal) const {
    return CAccessExtension::ExGetVal(m_stVals.m_oIntDict, a_oKey, a_nDefVal);
}

void CValTable::AddInt(const std::string& a_oKey, int a_nVal, bool a_bIsReplace) {
    CExtension::ExAddVal(m_stVals.m_oIntDict, a_oKey, a_nVal, a_bIsReplace);
}

void CValTable::RemoveInt(const std::string& a_oKey) {
    m_stVals.m_oIntDict.erase(a_oKey);
}

float CValTable::GetFlt(const std::string& a_oKey, float a_fDefVal) const {
    return CAccessExtension::ExGetVal(m_stVals.m_oFltDict, a_oKey, a_fDefVal);
}

void CValTable::AddFlt(const std::string& a_oKey, float a_fVal, bool a_bIsReplace) {
    CExtension::ExAddVal(m_stVals.m_oFltDict, a_oKey, a_fVal, a_bIsReplace);
}

void CValTable::RemoveFlt(const std::string& a_oKey) {
    m_stVals.m_oFltDict.erase(a_oKey);
}

std::string CValTable::GetStr(const std::string& a_oKey, const std::string& a_oDefStr) const {
    return CAccessExtension::ExGetVal(m_stVals.m_oStrDict, a_oKey, a_oDefStr);
}

void CValTable::AddStr(const std::string& a_oKey, const std::string& a_oStr, bool a_bIsReplace) {
    CExtension::ExAddVal(m_stVals.m_oStrDict, a_oKey, a_oStr, a_bIsReplace);
}

void CValTable::RemoveStr(const std::string& a_oKey) {
    m_stVals.m_oStrDict.erase(a_oKey);
}

void CValTable::Reset() {
    // Empties the three maps at once. A reference that a load returned stays valid and now shows
    // empty maps.
    m_stVals = {};
}

const CValTable::STVals& CValTable::LoadVals(const std::string& a_oFilePath) {
    // What is returned is the table itself and not just this file's values: it includes earlier
    // loads, and later changes show through it.
    CFunc::ReadTable(a_oFilePath, std::bind_front(&CValTable::DoLoadVals, this));
    return m_stVals;
}

const CValTable::STVals& CValTable::LoadValsFromRes(const std::string& a_oFilePath) {
    CFunc::ReadTableFromRes(a_oFilePath, std::bind_front(&CValTable::DoLoadVals, this));
    return m_stVals;
}

void CValTable::DoLoadVals(const std::string&, std::string_view a_oCSVStr) {
    // Checked before the first row is read, so a table that lacks a column changes nothing.
    CFunc::RequireColumns(a_oCSVStr, {"ID", "Val", "Replace", "ValType"});
    for (const CSVParser::Row& oCells : CSVParser::Parse(a_oCSVStr)) {
        // The row object only refers to oCells, which ends with this pass of the loop, so LoadRow
        // must not keep it.
        LoadRow(CTableRow(oCells));
    }
}

void CValTable::LoadRow(const CTableRow& a_oRow) {
    const std::string& oKey = a_oRow.ID();
    // Read for the types that do not use the text too, so a row without this cell throws whatever
    // its type.
    const std::string& oVal = a_oRow.GetStr("Val");
    const bool bIsReplace = a_oRow.IsReplace();

    // The cell holds the number of the enum member. A number that no case names skips the row
    // without an error, while a cell that is not an integer throws.
    switch (static_cast<EValType>(a_oRow.GetInt("ValType"))) {
        case EValType::INT:
            AddInt(oKey, a_oRow.GetInt("Val"), bIsReplace);
            break;
        case EValType::FLT:
            AddFlt(oKey, a_oRow.GetFlt("Val"), bIsReplace);
            break;
        case EValType::STR:
            // The parser has already put numbers in their plainest form, so a text written as 007
            // is stored as "7".
            AddStr(oKey, oVal, bIsReplace);
            break;
        default:
            break;
    }
}
