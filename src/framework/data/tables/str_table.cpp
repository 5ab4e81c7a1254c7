/*
 * Keeps the texts by key, the file that each loaded text came from, and the enum names by type and
 * value. A load passes the file's text to DoLoadStrs, which checks the columns and then adds row
 * by row on top of what is already there, so the order of loads and the Replace column decide
 * which text a key ends up with.
 */
#include "framework/data/tables/str_table.h"

#include "foundation/values/collections.h"
#include "framework/data/tables/table_rows.h"
#include "platform/base/log.h"

std::string CStrTable::GetStr(const std::string& a_oKey) const {
    const auto oFound = m_oStrDict.find(a_oKey);
    if (oFound != m_oStrDict.end()) {
        return oFound->second;
    }
    // The insertion tells whether the key is new to the set, which keeps the log to one entry for
    // each key. An empty key comes back without an error. Reset leaves the set alone, so a key
    // that was reported before it is not reported again.
    if (!a_oKey.empty() && m_oReportedMissingKeySet.insert(a_oKey).second) {
        engine::Log(engine::LogType::kError,
                    a_oKey + ": no string table of the language holds this text key");
    }
    return a_oKey;
}

void CStrTable::AddStr(const std::string& a_oKey, std::string a_oStr, bool a_bIsReplace) {
    CExtension::ExAddVal(m_oStrDict, a_oKey, std::move(a_oStr), a_bIsReplace);
}

std::string CStrTable::GetStrFile(const std::string& a_oKey) const {
    return CAccessExtension::ExGetVal(m_oStrFileDict, a_oKey, "");
}

void CStrTable::RemoveStr(const std::string& a_oKey) {
    m_oStrDict.erase(a_oKey);
    m_oStrFileDict.erase(a_oKey);
}

void CStrTable::Reset() {
    m_oStrDict.clear();
    m_oStrFileDict.clear();
}

const CStrTable::StrDict& CStrTable::LoadStrs(const std::string& a_oFilePath) {
    CFunc::ReadTable(a_oFilePath, std::bind_front(&CStrTable::DoLoadStrs, this));
    return m_oStrDict;
}

const CStrTable::StrDict& CStrTable::LoadStrsFromRes(const std::string& a_oFilePath) {
    CFunc::ReadTableFromRes(a_oFilePath, std::bind_front(&CStrTable::DoLoadStrs, this));
    return m_oStrDict;
}

void CStrTable::DoLoadStrs(const std::string& a_oFileName, std::string_view a_oCSVStr) {
    CFunc::RequireColumns(a_oCSVStr, {"ID", "Str", "Replace"});
    for (const CSVParser::Row& oCells : CSVParser::Parse(a_oCSVStr)) {
        const CTableRow oRow(oCells);
        // Must run before AddStr, which would make the key present and leave a new key without its
        // file. The condition mirrors the one for the text: a second row for a key with Replace 0
        // changes neither.
        if (oRow.IsReplace() || !m_oStrDict.contains(oRow.ID())) {
            m_oStrFileDict[oRow.ID()] = a_oFileName;
        }
        AddStr(oRow.ID(), oRow.GetStr("Str"), oRow.IsReplace());
    }
}

std::string CStrTable::DoGetEnumStr(const EnumKey& a_stKey) const {
    return CAccessExtension::ExGetVal(m_oEnumStrDict, a_stKey, "");
}

void CStrTable::DoAddEnumStr(const EnumKey& a_stKey, std::string a_oStr, bool a_bIsReplace) {
    CExtension::ExAddVal(m_oEnumStrDict, a_stKey, std::move(a_oStr), a_bIsReplace);
}
