/*
 * Reads the product's names, pages and a project record for each platform or store, then selects
 * one record as the current one. Nested records are read through the ReadFields overloads, so a
 * project record contains a build version with keys of its own.
 */
#include "framework/data/config/proj_info_table.h"

#include "platform/assets/fields.h"

static void ReadFields(engine::Fields& a_oFields, STBuildVer& a_stInfo) {
    a_oFields.Read("num", a_stInfo.m_nNum);
    a_oFields.Read("ver", a_stInfo.m_oVer);
}

static void ReadFields(engine::Fields& a_oFields, STProjInfo& a_stInfo) {
    a_oFields.Read("buildVer", a_stInfo.m_stBuildVer);
    a_oFields.Read("appID", a_stInfo.m_oAppID);
    a_oFields.Read("storeURL", a_stInfo.m_oStoreURL);
    a_oFields.Read("supportsMail", a_stInfo.m_oSupportsMail);
}

void CProjInfoTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("companyName", m_oCompanyName);
    a_oFields.Read("servicesURL", m_oServicesURL);
    a_oFields.Read("privacyURL", m_oPrivacyURL);
    a_oFields.Read("projName", m_oProjName);
    a_oFields.Read("productName", m_oProductName);
    a_oFields.Read("shortProductName", m_oShortProductName);
    a_oFields.Read("macProjInfo", m_stMacProjInfo);
    a_oFields.Read("wndsProjInfo", m_stWndsProjInfo);
    a_oFields.Read("iosProjInfo", m_stiOSProjInfo);
    a_oFields.Read("googleProjInfo", m_stGoogleProjInfo);
    a_oFields.Read("oneStoreProjInfo", m_stOneStoreProjInfo);
    a_oFields.Read("galaxyStoreProjInfo", m_stGalaxyStoreProjInfo);
}

void CProjInfoTable::OnCreate() {
    // Must come after Read, since it copies what Read stored; run earlier, it would copy a blank
    // record. A later change to the Google record does not show in the copy.
    m_stProjInfo = m_stGoogleProjInfo;
}
