/*
 * Takes rows out of JSON and passes them one at a time to reader functions. A JSON text goes
 * through ReadText and ReadSections, a configuration asset through ReadRows, and both paths meet
 * in ReadList, which checks each row and wraps it in a CJSONRow. The row's number, enum and item
 * getters all build on GetStr.
 */
#include "game/core/records/tables/json_table.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/record_files.h"
#include "foundation/values/text.h"
#include "framework/data/res_manager.h"
#include "platform/assets/fields.h"

std::string CJSONRow::MakeKey(const char* a_oName, int a_nIdx) {
    // Indexes count from 0 and keys from 1, with at least two digits: index 9 gives "_10".
    return fmt::format("{}_{:02}", a_oName, a_nIdx + 1);
}

std::string CJSONRow::GetStr(const std::string& a_oKey) const {
    const auto oVal = m_oObj.find(a_oKey);
    if (oVal == m_oObj.end()) {
        return "";
    }
    // A number is turned into its JSON text, so 5 and "5" read the same.
    if (oVal->is_number()) {
        return oVal->dump();
    }
    // A bool, null, list or object counts as empty text, just like a missing key.
    return oVal->is_string() ? oVal->get<std::string>() : "";
}

int CJSONRow::GetInt(const std::string& a_oKey) const {
    return CExtension::ExToTryIntVal(GetStr(a_oKey)).value_or(0);
}

std::vector<STItemInfo> CJSONRow::GetItemInfos(int a_nNumItemInfos) const {
    std::vector<STItemInfo> oItemInfos;
    for (int i = 0; i < a_nNumItemInfos; ++i) {
        oItemInfos.push_back({GetInt(MakeKey("NumItems", i)), GetEnum<EItemKinds>(MakeKey("ItemKinds", i))});
    }
    return oItemInfos;
}

namespace JSONTable {

static void ReadList(const engine::Value& a_stList, const RowReader& a_oReader) {
    for (std::size_t i = 0; i < a_stList.ListSize(); ++i) {
        const engine::Value stRow = a_stList[i];
        if (!stRow.json.is_object()) {
            stRow.spot.Fail("a row must be an object");
        }
        // The row only refers to the JSON value, so a reader must copy what it needs and not keep
        // the row after it returns.
        a_oReader(CJSONRow(stRow.json));
    }
}

void ReadText(const std::string& a_oFilePath, const std::function<void(const std::string&)>& a_oReader) {
    const auto oText = CResManager::Inst().TakeTextAsset(a_oFilePath, ".json");
    // Parsing and row reading both run inside this call, so errors from either carry the file
    // name.
    CFunc::NameFileInErrors(oText->FileName(), [&] { a_oReader(oText->Bytes()); });
}

void ReadSections(const std::string& a_oJSONStr, const std::vector<STSection>& a_oSections) {
    nlohmann::ordered_json oRoot;
    try {
        // Only the parse is inside the try, so errors thrown by the readers pass through
        // unchanged.
        oRoot = nlohmann::ordered_json::parse(a_oJSONStr);
    } catch (const nlohmann::json::exception& oError) {
        throw engine::Error(oError.what());
    }
    if (!oRoot.is_object()) {
        throw engine::Error("a table must be an object of sections");
    }
    // Sections are read in the order of a_oSections, not that of the text, which decides whose row
    // comes first when two share a key. Sections with other names are ignored.
    for (const auto& [oName, oReader] : a_oSections) {
        if (const auto oRows = oRoot.find(oName); oRows != oRoot.end()) {
            ReadList({*oRows, {.name = oName}}, oReader);
        }
    }
}

void ReadRows(engine::Fields& a_oFields, const char* a_oKey, const RowReader& a_oReader) {
    if (const auto oRows = a_oFields.Take(a_oKey)) {
        ReadList(*oRows, a_oReader);
    }
}

}  // namespace JSONTable
