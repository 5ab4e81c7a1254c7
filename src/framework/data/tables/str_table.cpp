#include "framework/data/tables/str_table.h"

#include "foundation/values/collections.h"
#include "framework/data/tables/table_rows.h"

std::string CStrTable::GetStr(const std::string& a_oKey) const {
    return CAccessExtension::ExGetVal(m_oStrDict, a_oKey, a_oKey);
}

void CStrTable::AddStr(const std::string& a_oKey, std::string a_oStr, bool a_bIsReplace) {
    CExtension::ExAddVal(m_oStrDict, a_oKey, std::move(a_oStr), a_bIsReplace);
}

void CStrTable::RemoveStr(const std::string& a_oKey) {
    m_oStrDict.erase(a_oKey);
}

void CStrTable::Reset() {
    m_oStrDict.clear();
}

const CStrTable::StrDict& CStrTable::LoadStrs(const std::string& a_oFilePath) {
    CFunc::ReadTableRows(a_oFilePath, std::bind_front(&CStrTable::LoadRow, this));
    return m_oStrDict;
}

const CStrTable::StrDict& CStrTable::LoadStrsFromRes(const std::string& a_oFilePath) {
    CFunc::ReadTableRowsFromRes(a_oFilePath, std::bind_front(&CStrTable::LoadRow, this));
    return m_oStrDict;
}

void CStrTable::LoadRow(const CTableRow& a_oRow) {
    AddStr(a_oRow.ID(), a_oRow.GetStr("Str"), a_oRow.IsReplace());
}

std::string CStrTable::DoGetEnumStr(const EnumKey& a_stKey) const {
    return CAccessExtension::ExGetVal(m_oEnumStrDict, a_stKey, "");
}

void CStrTable::DoAddEnumStr(const EnumKey& a_stKey, std::string a_oStr, bool a_bIsReplace) {
    CExtension::ExAddVal(m_oEnumStrDict, a_stKey, std::move(a_oStr), a_bIsReplace);
}
