// A table of the game has two sources, whose rows look alike: the lists of its configuration asset, and a
// JSON text that is merged over them. The first row of a key stays, unless a later one in the text says
// "Replace".
//
// A row type has `static TRow FromRow(const CJSONRow&)` and `Key()`.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/records/item_info.h"

namespace engine {
class Fields;
}

// Spreadsheets do not keep numbers and texts apart, so either may stand for the other.
class CJSONRow {
public:
    explicit CJSONRow(const nlohmann::ordered_json& a_oObj) : m_oObj(a_oObj) {}

    // "NumItems" and 0 give "NumItems_01".
    static std::string MakeKey(const char* a_oName, int a_nIdx);

    // Empty when the key is missing.
    std::string GetStr(const std::string& a_oKey) const;

    // 0 when the key is missing or no integer.
    int GetInt(const std::string& a_oKey) const;

    template <class T>
    T GetEnum(const std::string& a_oKey) const {
        return static_cast<T>(GetInt(a_oKey));
    }

    // Always that many: an item whose keys are missing is no coins.
    std::vector<STItemInfo> GetItemInfos(int a_nNumItemInfos) const;

private:
    const nlohmann::ordered_json& m_oObj;
};

namespace JSONTable {

using RowReader = std::function<void(const CJSONRow&)>;

// The text resource is released whatever happens, and an error names its file.
void ReadText(const std::string& a_oFilePath, const std::function<void(const std::string&)>& a_oReader);

// A missing section or list is empty.
struct STSection {
    const char* m_oName;
    RowReader m_oReader;
};
void ReadSections(const std::string& a_oJSONStr, const std::vector<STSection>& a_oSections);
void ReadRows(engine::Fields& a_oFields, const char* a_oKey, const RowReader& a_oReader);

template <class TRow>
void ReadList(engine::Fields& a_oFields, const char* a_oKey, std::vector<TRow>& a_oList) {
    ReadRows(a_oFields, a_oKey, [&](const CJSONRow& a_oRow) { a_oList.push_back(TRow::FromRow(a_oRow)); });
}

template <class TDict, class TRow>
void AddList(TDict& a_oDict, const std::vector<TRow>& a_oList) {
    for (const TRow& stRow : a_oList) {
        a_oDict.try_emplace(stRow.Key(), stRow);
    }
}

template <class TDict>
RowReader MergeInto(TDict& a_oDict) {
    return [&a_oDict](const CJSONRow& a_oRow) {
        const auto stRow = TDict::mapped_type::FromRow(a_oRow);
        if (a_oRow.GetInt("Replace") != 0 || !a_oDict.contains(stRow.Key())) {
            a_oDict.insert_or_assign(stRow.Key(), stRow);
        }
    };
}

// After an error the rows before it stay merged.
template <class TDict>
const TDict& Merge(TDict& a_oDict, const std::string& a_oFilePath,
                   std::initializer_list<const char*> a_oNames) {
    std::vector<STSection> oSections;
    for (const char* oName : a_oNames) {
        oSections.push_back({oName, MergeInto(a_oDict)});
    }
    ReadText(a_oFilePath, [&](const std::string& a_oJSONStr) { ReadSections(a_oJSONStr, oSections); });
    return a_oDict;
}

template <class TDict>
std::optional<typename TDict::mapped_type> Find(const TDict& a_oDict, typename TDict::key_type a_tKey) {
    const auto oEntry = a_oDict.find(a_tKey);
    return oEntry == a_oDict.end() ? std::nullopt : std::optional(oEntry->second);
}

}  // namespace JSONTable
