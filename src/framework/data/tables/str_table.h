#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "foundation/named_enum.h"
#include "framework/core/singleton.h"

// The texts that the player reads, by key, and the names of enum members. A language's table is loaded over
// the common one. The first text of a key stays unless a later one replaces it.
class CStrTable : public CSingleton<CStrTable> {
public:
    using StrDict = std::unordered_map<std::string, std::string>;

    // The key itself when there is no such text; the player then reads the key, so that is logged as an
    // error, once for each key.
    std::string GetStr(const std::string& a_oKey) const;
    void AddStr(const std::string& a_oKey, std::string a_oStr, bool a_bIsReplace = false);
    // The file that gave the key its text, for an error about that text; empty when none did.
    std::string GetStrFile(const std::string& a_oKey) const;
    void RemoveStr(const std::string& a_oKey);

    // The names of enum members stay.
    void Reset();

    // CSV with the columns ID, Str and Replace; an empty table, or one without them, is refused. After an
    // error the rows before it stay loaded.
    const StrDict& LoadStrs(const std::string& a_oFilePath);
    const StrDict& LoadStrsFromRes(const std::string& a_oFilePath);

    // Empty when there is no such name.
    template <class T>
    std::string GetEnumStr(T a_eKey) const {
        return DoGetEnumStr({typeid(T), static_cast<int>(a_eKey)});
    }

    template <class T>
    void AddEnumStr(T a_eKey, std::string a_oStr, bool a_bIsReplace = false) {
        DoAddEnumStr({typeid(T), static_cast<int>(a_eKey)}, std::move(a_oStr), a_bIsReplace);
    }

    // Adds each member of a NAMED_ENUM under its own name.
    template <class T>
    void LoadEnumStrs(bool a_bIsReplace = false) {
        for (const auto& [oName, nVal] : NamedEnum::MEMBERS<T>) {
            AddEnumStr(static_cast<T>(nVal), std::string(oName), a_bIsReplace);
        }
    }

private:
    using EnumKey = std::pair<std::type_index, int>;

    void DoLoadStrs(const std::string& a_oFileName, std::string_view a_oCSVStr);
    std::string DoGetEnumStr(const EnumKey& a_stKey) const;
    void DoAddEnumStr(const EnumKey& a_stKey, std::string a_oStr, bool a_bIsReplace);

    StrDict m_oStrDict;
    StrDict m_oStrFileDict;
    std::map<EnumKey, std::string> m_oEnumStrDict;
    mutable std::set<std::string, std::less<>> m_oReportedMissingKeySet;
};
