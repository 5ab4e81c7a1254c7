#pragma once

#include <string>

#include "foundation/enums.h"
#include "framework/core/scriptable_obj.h"

struct STIronSrcPluginInfo {
    std::string m_oAppKey;
    std::string m_oBannerAdsID;
    std::string m_oRewardAdsID;
    std::string m_oFullscreenAdsID;
};

struct STAppsFlyerPluginInfo {
    std::string m_oAppID;
    std::string m_oDevKey;
};

// The keys and ad units of the outside services. None of them may reach a log.
class CPluginInfoTable : public CScriptableObj<CPluginInfoTable> {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // For the platform and store of this build.
    const STIronSrcPluginInfo& IronSrcPluginInfo() const { return m_stIronSrcPluginInfo; }
    const std::string& FlurryAPIKey() const { return m_oFlurryAPIKey; }

    EAdsType DefAdsType() const { return m_eDefAdsType; }
    EBannerAdsPos BannerAdsPos() const { return m_eBannerAdsPos; }
    const STAppsFlyerPluginInfo& AppsFlyerPluginInfo() const { return m_stAppsFlyerPluginInfo; }

    // Empty for a network that is not in use.
    std::string GetBannerAdsID(EAdsType a_eAdsType) const;
    std::string GetRewardAdsID(EAdsType a_eAdsType) const;
    std::string GetFullscreenAdsID(EAdsType a_eAdsType) const;

private:
    EAdsType m_eDefAdsType = EAdsType::NONE;
    EBannerAdsPos m_eBannerAdsPos = EBannerAdsPos::NONE;
    STIronSrcPluginInfo m_stiOSIronSrcPluginInfo;
    STIronSrcPluginInfo m_stAndroidIronSrcPluginInfo;
    std::string m_oiOSFlurryAPIKey;
    std::string m_oAndroidFlurryAPIKey;
    STAppsFlyerPluginInfo m_stAppsFlyerPluginInfo;

    STIronSrcPluginInfo m_stIronSrcPluginInfo;
    std::string m_oFlurryAPIKey;
};
