/*
 * Reads the settings of the ad, analytics and attribution services, then picks the set that the
 * rest of the program sees. Read fills separate iOS and Android fields; OnCreate copies the
 * Android ones into the fields behind the general getters. The ad unit lookups use that copy, so
 * the order has to be Read, OnCreate, lookup.
 */
#include "framework/data/config/plugin_info_table.h"

#include "platform/assets/fields.h"

static void ReadFields(engine::Fields& a_oFields, STIronSrcPluginInfo& a_stInfo) {
    a_oFields.Read("appKey", a_stInfo.m_oAppKey);
    a_oFields.Read("bannerAdsID", a_stInfo.m_oBannerAdsID);
    a_oFields.Read("rewardAdsID", a_stInfo.m_oRewardAdsID);
    a_oFields.Read("fullscreenAdsID", a_stInfo.m_oFullscreenAdsID);
}

static void ReadFields(engine::Fields& a_oFields, STAppsFlyerPluginInfo& a_stInfo) {
    a_oFields.Read("appID", a_stInfo.m_oAppID);
    a_oFields.Read("devKey", a_stInfo.m_oDevKey);
}

void CPluginInfoTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("defAdsType", m_eDefAdsType);
    a_oFields.Read("bannerAdsPos", m_eBannerAdsPos);
    a_oFields.Read("iosIronSrcPluginInfo", m_stiOSIronSrcPluginInfo);
    a_oFields.Read("androidIronSrcPluginInfo", m_stAndroidIronSrcPluginInfo);
    a_oFields.Read("iosFlurryAPIKey", m_oiOSFlurryAPIKey);
    a_oFields.Read("androidFlurryAPIKey", m_oAndroidFlurryAPIKey);
    a_oFields.Read("appsFlyerPluginInfo", m_stAppsFlyerPluginInfo);
}

void CPluginInfoTable::OnCreate() {
    // These are copies, so a later Read does not reach them until OnCreate runs again.
    m_stIronSrcPluginInfo = m_stAndroidIronSrcPluginInfo;
    m_oFlurryAPIKey = m_oAndroidFlurryAPIKey;
}

// Any type other than IRON_SRC, NONE included, gives an empty string. So does IRON_SRC itself
// while OnCreate has not run.
std::string CPluginInfoTable::GetBannerAdsID(EAdsType a_eAdsType) const {
    return a_eAdsType == EAdsType::IRON_SRC ? m_stIronSrcPluginInfo.m_oBannerAdsID : "";
}

std::string CPluginInfoTable::GetRewardAdsID(EAdsType a_eAdsType) const {
    return a_eAdsType == EAdsType::IRON_SRC ? m_stIronSrcPluginInfo.m_oRewardAdsID : "";
}

std::string CPluginInfoTable::GetFullscreenAdsID(EAdsType a_eAdsType) const {
    return a_eAdsType == EAdsType::IRON_SRC ? m_stIronSrcPluginInfo.m_oFullscreenAdsID : "";
}
