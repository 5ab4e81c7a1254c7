/*
 * Declares the build settings of one asset as four plain structs, one for each group of fields,
 * and the table that owns them. Callers reach the table through Inst, which loads it on first use,
 * and read the groups through const references.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/scriptable_obj.h"

// Holds plain text as read from the asset. A new member stays empty until the matching ReadFields
// also reads it.
struct STJenkinsInfo {
    std::string m_oUserID;
    std::string m_oBranch;
    std::string m_oSrc;
    std::string m_oWorkspace;
    std::string m_oBuildToken;
    std::string m_oAccessToken;
    std::string m_oBuildURLFmt;
};

struct STStandaloneBuildInfo {
    std::string m_oCategory;
};

struct STiOSBuildInfo {
    std::string m_oTeamID;
    std::string m_oTargetOSVer;
    std::string m_oDevProfileID;
    std::string m_oAdhocProfileID;
    std::string m_oStoreProfileID;
    // The one member here that holds several values, so the asset gives a list for it.
    std::vector<std::string> m_oURLSchemeList;
};

struct STAndroidBuildInfo {
    std::string m_oKeystorePath;
    std::string m_oKeyaliasName;
    std::string m_oKeystorePassword;
    std::string m_oKeyaliasPassword;
};

// Where builds are made and how they are signed. The asset ships with the app, so its tokens and passwords
// stay empty.
class CBuildInfoTable : public CScriptableObj<CBuildInfoTable> {
public:
    void Read(engine::Fields& a_oFields) override;

    // The getters return references into the table and copy nothing. They stay valid as long as
    // the table does, so take a copy to keep a group beyond the run.
    const STJenkinsInfo& JenkinsInfo() const { return m_stJenkinsInfo; }
    const STStandaloneBuildInfo& StandaloneBuildInfo() const { return m_stStandaloneBuildInfo; }
    const STiOSBuildInfo& iOSBuildInfo() const { return m_stiOSBuildInfo; }
    const STAndroidBuildInfo& AndroidBuildInfo() const { return m_stAndroidBuildInfo; }

private:
    STJenkinsInfo m_stJenkinsInfo;
    STStandaloneBuildInfo m_stStandaloneBuildInfo;
    STiOSBuildInfo m_stiOSBuildInfo;
    STAndroidBuildInfo m_stAndroidBuildInfo;
};
