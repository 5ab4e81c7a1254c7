/*
 * Starts one analytics session and passes user ids, events and payments on to it.
 */
#pragma once

#include "framework/core/posting_singleton.h"
#include "framework/services/log_data.h"

// Session analytics. What is sent before `Init` has reported is dropped.
class CFlurryManager : public CPostingSingleton<CFlurryManager> {
public:
    struct STParams {
        std::string m_oAPIKey;
    };

    struct STCallbackParams {
        std::function<void(CFlurryManager*, bool)> m_oCallback;
    };

    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }

    void SetAnalyticsUserID(const std::string& a_oID);
    void SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict = {});
    void SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts);

private:
    // Holds the callback from Init until the end of that frame.
    STCallbackParams m_stCallbackParams;
    // Set just before the callback is told, and not cleared again.
    bool m_bIsInit = false;
};
