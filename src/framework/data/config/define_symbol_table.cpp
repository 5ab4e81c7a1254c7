/*
 * Reads lists of compile symbols by key and joins them into one list for each build target. The
 * getters build a new list on each call from what Read stored, so before Read they return empty
 * lists.
 */
#include "framework/data/config/define_symbol_table.h"

#include "foundation/values/collections.h"
#include "platform/assets/fields.h"

namespace {

// Appends the lists in the order given, so the order of the arguments is the order of the result.
// For example, {A, B}, {B, C} and {D} give A, B, C, D: the second B is dropped and the first keeps
// its place.
std::vector<std::string> Merge(std::initializer_list<std::vector<std::string>> a_oLists) {
    std::vector<std::string> oSymbolList;
    for (const auto& oList : a_oLists) {
        CExtension::ExAddVals(oSymbolList, oList);
    }
    return oSymbolList;
}

}  // namespace

void CDefineSymbolTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("commonDefineSymbolList", m_oCommonDefineSymbolList);
    a_oFields.Read("subCommonDefineSymbolList", m_oSubCommonDefineSymbolList);
    a_oFields.Read("standaloneDefineSymbolList", m_oStandaloneDefineSymbolList);
    a_oFields.Read("macDefineSymbolList", m_oMacDefineSymbolList);
    a_oFields.Read("wndsDefineSymbolList", m_oWndsDefineSymbolList);
    a_oFields.Read("iosDefineSymbolList", m_oiOSDefineSymbolList);
    a_oFields.Read("androidDefineSymbolList", m_oAndroidDefineSymbolList);
    a_oFields.Read("googleDefineSymbolList", m_oGoogleDefineSymbolList);
    a_oFields.Read("oneStoreDefineSymbolList", m_oOneStoreDefineSymbolList);
    a_oFields.Read("galaxyStoreDefineSymbolList", m_oGalaxyStoreDefineSymbolList);
}

std::vector<std::string> CDefineSymbolTable::StandaloneDefineSymbolList() const {
    return Merge({m_oCommonDefineSymbolList, m_oSubCommonDefineSymbolList, m_oStandaloneDefineSymbolList});
}

std::vector<std::string> CDefineSymbolTable::iOSDefineSymbolList() const {
    return Merge({m_oCommonDefineSymbolList, m_oSubCommonDefineSymbolList, m_oiOSDefineSymbolList});
}

std::vector<std::string> CDefineSymbolTable::AndroidDefineSymbolList() const {
    // Android takes a fourth list, so the Google symbols come after the general Android ones.
    return Merge({m_oCommonDefineSymbolList, m_oSubCommonDefineSymbolList, m_oAndroidDefineSymbolList,
                  m_oGoogleDefineSymbolList});
}
