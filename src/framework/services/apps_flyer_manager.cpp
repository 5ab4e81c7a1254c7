/*
 * Passes user IDs, log events and purchases on to the attribution service. Init sets the service
 * up at once but starts it only at the end of the frame, and from then on m_bIsInit lets the other
 * methods through.
 */
#include "framework/services/apps_flyer_manager.h"

#include "foundation/callbacks.h"
#include "foundation/values/format.h"
#include "platform/services/services.h"

using engine::GetServices;

void CAppsFlyerManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    m_stCallbackParams = a_stCallbackParams;
    GetServices().attribution->SetDebug(false);
    GetServices().attribution->Initialize(a_stParams.m_oDevKey, a_stParams.m_oAppID, *this);
    PostAtEndOfFrame("AppsFMInitCallback", [this] {
        // The service starts before the flag is set, and the flag is set before the callback runs,
        // so the callback can already send logs.
        GetServices().attribution->Start();
        m_bIsInit = true;
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, true);
    });
}

void CAppsFlyerManager::SetAnalyticsUserID(const std::string& a_oID) {
    if (m_bIsInit) {
        GetServices().attribution->SetUserId(a_oID);
    }
}

void CAppsFlyerManager::SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict) {
    if (m_bIsInit) {
        const CLogDataDict oDataDict = CFactory::MakeLogDataDict(a_oDataDict);
        GetServices().attribution->LogEvent(a_oName, {oDataDict.begin(), oDataDict.end()});
    }
}

void CAppsFlyerManager::SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts) {
    if (m_bIsInit) {
        // Quantity and price are turned into texts, like the other values of the event.
        GetServices().attribution->LogEvent(
            "af_purchase", {{"af_content_id", a_oProduct.id},
                            {"af_currency", a_oProduct.currency},
                            {"af_quantity", CFunc::Format("{0:0}", a_nNumProducts)},
                            {"af_revenue", CFunc::Format("{0:0}", CAccess::GetPrice(a_oProduct))}});
    }
}
