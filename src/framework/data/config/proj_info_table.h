/*
 * Holds the names and pages shared by all builds next to one project record for each platform or
 * store. Read fills those, and OnCreate then chooses the record that ProjInfo returns. Code that
 * wants the current build's data uses ProjInfo, while the other record getters name a fixed
 * target.
 */
#pragma once

#include <string>

#include "foundation/records.h"
#include "framework/core/scriptable_obj.h"

// What may differ from one store to the next: the version, the app's ID, its store page and the
// support mail address.
struct STProjInfo {
    STBuildVer m_stBuildVer;
    std::string m_oAppID;
    std::string m_oStoreURL;
    std::string m_oSupportsMail;
};

// The product's names, pages and versions.
class CProjInfoTable : public CScriptableObj<CProjInfoTable> {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // For the platform and store of this build.
    const STProjInfo& ProjInfo() const { return m_stProjInfo; }

    const std::string& CompanyName() const { return m_oCompanyName; }
    const std::string& ServicesURL() const { return m_oServicesURL; }
    const std::string& PrivacyURL() const { return m_oPrivacyURL; }
    const std::string& ProjName() const { return m_oProjName; }
    const std::string& ProductName() const { return m_oProductName; }
    const std::string& ShortProductName() const { return m_oShortProductName; }
    const STProjInfo& MacProjInfo() const { return m_stMacProjInfo; }
    const STProjInfo& WndsProjInfo() const { return m_stWndsProjInfo; }
    const STProjInfo& iOSProjInfo() const { return m_stiOSProjInfo; }
    const STProjInfo& GoogleProjInfo() const { return m_stGoogleProjInfo; }
    const STProjInfo& OneStoreProjInfo() const { return m_stOneStoreProjInfo; }
    const STProjInfo& GalaxyStoreProjInfo() const { return m_stGalaxyStoreProjInfo; }

private:
    std::string m_oCompanyName;
    std::string m_oServicesURL;
    std::string m_oPrivacyURL;
    std::string m_oProjName;
    std::string m_oProductName;
    std::string m_oShortProductName;
    STProjInfo m_stMacProjInfo;
    STProjInfo m_stWndsProjInfo;
    STProjInfo m_stiOSProjInfo;
    STProjInfo m_stGoogleProjInfo;
    STProjInfo m_stOneStoreProjInfo;
    STProjInfo m_stGalaxyStoreProjInfo;

    // A separate copy and not a reference to one of the records above. It stays blank until
    // OnCreate sets it.
    STProjInfo m_stProjInfo;
};
