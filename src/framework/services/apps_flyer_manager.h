#pragma once

#include "framework/core/posting_singleton.h"
#include "framework/services/log_data.h"

// Attribution. What is sent before `Init` has reported is dropped.
class CAppsFlyerManager : public CPostingSingleton<CAppsFlyerManager>, public engine::ConversionListener {
public:
    struct STParams {
        std::string m_oAppID;
        std::string m_oDevKey;
    };

    struct STCallbackParams {
        std::function<void(CAppsFlyerManager*, bool)> m_oCallback;
    };

    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }

    void SetAnalyticsUserID(const std::string& a_oID);
    void SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict = {});
    void SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts);

    // The game plays the same wherever the player came from.
    void onConversionDataSuccess(const std::string& /*a_oConversion*/) override {}
    void onConversionDataFail(const std::string& /*a_oError*/) override {}
    void onAppOpenAttribution(const std::string& /*a_oAttribution*/) override {}
    void onAppOpenAttributionFailure(const std::string& /*a_oError*/) override {}

private:
    STCallbackParams m_stCallbackParams;
    bool m_bIsInit = false;
};
