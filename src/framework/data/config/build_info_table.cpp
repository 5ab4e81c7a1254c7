/*
 * Fills the build info table from the named fields of its asset. CScriptableObj has the asset
 * loaded on first use, and Read then asks for four groups, each a struct with a ReadFields
 * overload of its own. The type of the struct picks the overload, so a new group needs both a line
 * in Read and an overload. The names in quotes are those of the asset and must match it letter for
 * letter.
 */
#include "framework/data/config/build_info_table.h"

#include "platform/assets/fields.h"

static void ReadFields(engine::Fields& a_oFields, STJenkinsInfo& a_stInfo) {
    a_oFields.Read("userID", a_stInfo.m_oUserID);
    a_oFields.Read("branch", a_stInfo.m_oBranch);
    a_oFields.Read("src", a_stInfo.m_oSrc);
    a_oFields.Read("workspace", a_stInfo.m_oWorkspace);
    a_oFields.Read("buildToken", a_stInfo.m_oBuildToken);
    a_oFields.Read("accessToken", a_stInfo.m_oAccessToken);
    a_oFields.Read("buildURLFmt", a_stInfo.m_oBuildURLFmt);
}

static void ReadFields(engine::Fields& a_oFields, STStandaloneBuildInfo& a_stInfo) {
    a_oFields.Read("category", a_stInfo.m_oCategory);
}

static void ReadFields(engine::Fields& a_oFields, STiOSBuildInfo& a_stInfo) {
    a_oFields.Read("teamID", a_stInfo.m_oTeamID);
    a_oFields.Read("targetOSVer", a_stInfo.m_oTargetOSVer);
    a_oFields.Read("devProfileID", a_stInfo.m_oDevProfileID);
    a_oFields.Read("adhocProfileID", a_stInfo.m_oAdhocProfileID);
    a_oFields.Read("storeProfileID", a_stInfo.m_oStoreProfileID);
    // The odd capitals are part of the field's name in the asset, so they must not be tidied here
    // alone.
    a_oFields.Read("uRLSchemeList", a_stInfo.m_oURLSchemeList);
}

static void ReadFields(engine::Fields& a_oFields, STAndroidBuildInfo& a_stInfo) {
    a_oFields.Read("keystorePath", a_stInfo.m_oKeystorePath);
    a_oFields.Read("keyaliasName", a_stInfo.m_oKeyaliasName);
    a_oFields.Read("keystorePassword", a_stInfo.m_oKeystorePassword);
    a_oFields.Read("keyaliasPassword", a_stInfo.m_oKeyaliasPassword);
}

// Runs before OnCreate, so anything worked out from these groups belongs there.
void CBuildInfoTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("jenkinsInfo", m_stJenkinsInfo);
    a_oFields.Read("standaloneBuildInfo", m_stStandaloneBuildInfo);
    a_oFields.Read("iosBuildInfo", m_stiOSBuildInfo);
    a_oFields.Read("androidBuildInfo", m_stAndroidBuildInfo);
}
