/*
 * Forwards user ids, events and payments to the analytics session that Init starts. Init marks the
 * manager ready at the end of the frame, and until then the three sending methods do nothing, so a
 * caller has to wait for the callback. Events pass through MakeLogDataDict first, which adds the
 * device fields.
 */
#include "framework/services/flurry_manager.h"

#include "foundation/callbacks.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "platform/services/services.h"

using engine::GetServices;

void CFlurryManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    // Stored because the action posted below reads the callback from the member after this call
    // has returned.
    m_stCallbackParams = a_stCallbackParams;
    GetServices().sessions->StartSession({
        .api_key = a_stParams.m_oAPIKey,
        .app_version = CProjInfoTable::Inst().ProjInfo().m_stBuildVer.m_oVer,
        .longest_pause = std::chrono::minutes(1),
        .messaging = false,
        .logging = true,
        .verbose = true,
        .crash_reporting = true,
        .counts_background = true,
        .data_sale_opt_out = !CCommonAppInfoStorage::Inst().AppInfo().IsAgreeTracking(),
    });
    // StartSession gives no result that is read here, so the answer is true. The flag is set
    // before the callback runs, which lets the callback itself send events.
    PostAtEndOfFrame("FlurryMInitCallback", [this] {
        m_bIsInit = true;
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, true);
    });
}

void CFlurryManager::SetAnalyticsUserID(const std::string& a_oID) {
    if (m_bIsInit) {
        GetServices().sessions->SetUserId(a_oID);
    }
}

void CFlurryManager::SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict) {
    if (m_bIsInit) {
        // MakeLogDataDict works on its own copy, so the caller's dictionary stays unchanged.
        const CLogDataDict oDataDict = CFactory::MakeLogDataDict(a_oDataDict);
        GetServices().sessions->LogEvent(a_oName, {oDataDict.begin(), oDataDict.end()});
    }
}

// The price is that of one item and is not multiplied: three items at "0.99" go out as quantity 3
// and price 0.99.
void CFlurryManager::SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts) {
    if (m_bIsInit) {
        GetServices().sessions->LogPayment({
            .title = a_oProduct.title,
            .product_id = a_oProduct.id,
            .quantity = a_nNumProducts,
            .price = CAccess::GetPrice(a_oProduct),
            .currency = a_oProduct.currency,
            .transaction_id = a_oProduct.transaction_id,
        });
    }
}
