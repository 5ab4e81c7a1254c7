#pragma once

#include <string>
#include <vector>

#include "framework/core/scriptable_obj.h"

// Compile symbols for the build pipeline. The running app only carries them.
class CDefineSymbolTable : public CScriptableObj<CDefineSymbolTable> {
public:
    void Read(engine::Fields& a_oFields) override;

    // Each has the common symbols first, and none twice.
    std::vector<std::string> StandaloneDefineSymbolList() const;
    std::vector<std::string> iOSDefineSymbolList() const;
    std::vector<std::string> AndroidDefineSymbolList() const;

private:
    std::vector<std::string> m_oCommonDefineSymbolList;
    std::vector<std::string> m_oSubCommonDefineSymbolList;
    std::vector<std::string> m_oStandaloneDefineSymbolList;
    std::vector<std::string> m_oMacDefineSymbolList;
    std::vector<std::string> m_oWndsDefineSymbolList;
    std::vector<std::string> m_oiOSDefineSymbolList;
    std::vector<std::string> m_oAndroidDefineSymbolList;
    std::vector<std::string> m_oGoogleDefineSymbolList;
    std::vector<std::string> m_oOneStoreDefineSymbolList;
    std::vector<std::string> m_oGalaxyStoreDefineSymbolList;
};
