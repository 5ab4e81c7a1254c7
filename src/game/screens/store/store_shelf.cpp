#include "game/screens/store/store_shelf.h"

#include "foundation/scene/components.h"
#include "foundation/scene/deferred_calls.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/services/reward_ads_touch_interactable.h"
#include "game/core/records/define/products.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/kinds.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"

namespace {

void SetText(engine::Object* a_oUIs, const std::string& a_oName, const std::string& a_oText) {
    CExtension::ExSetText(CExtension::ExFindComponent<engine::Text>(a_oUIs, a_oName), a_oText);
}

// The table's price stands until the device's store has named its own.
std::string PriceStr(const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    const std::string oOwnPrice =
        a_ePriceType == EPriceType::PURCHASE
            ? Access::GetPriceStr(Access::GetSaleProductID(a_stInfo.m_eSaleProductKinds))
            : "";
    return oOwnPrice.empty() ? "USD " + a_stInfo.m_oPrice : oOwnPrice;
}

void UpdateLabels(engine::Object* a_oUIs, const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    for (const auto& [oName, eType] : {std::pair{"AdsPriceUIs", EPriceType::ADS},
                                       {"GoodsPriceUIs", EPriceType::GOODS},
                                       {"PurchasePriceUIs", EPriceType::PURCHASE}}) {
        if (engine::Object* oPriceUIs = CExtension::ExFindChild(a_oUIs, oName)) {
            oPriceUIs->SetActive(eType == a_ePriceType);
        }
    }
    // A name that is no key of the string table shows as it stands.
    SetText(a_oUIs, "NameText", CStrTable::Inst().GetStr(a_stInfo.m_oName));
    SetText(a_oUIs, "DescText", CStrTable::Inst().GetStr(a_stInfo.m_oDesc));
    SetText(a_oUIs, "PriceText", PriceStr(a_stInfo, a_ePriceType));

    if (Extension::ExKindsToType(a_stInfo.m_eSaleProductKinds) == ESaleProductType::PKGS) {
        for (std::size_t i = 0; i < a_stInfo.m_oItemInfoList.size(); ++i) {
            SetText(a_oUIs, CFunc::Format("NumText_{0:00}", i + 1),
                    std::to_string(a_stInfo.m_oItemInfoList[i].m_nNumItems));
        }
    }
}

void UpdateBtn(engine::Button* a_oBtn, const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    if (a_ePriceType == EPriceType::ADS) {
        CExtension::ExAddComponent<CRewardAdsTouchInteractable>(a_oBtn->GetObject())
            ->SetAdsType(CPluginInfoTable::Inst().DefAdsType());
    }
    if (a_stInfo.m_eProductType == engine::ProductType::kNonConsumable) {
        const STProductInfo stProduct =
            CProductInfoTable::Inst().GetProductInfo(Access::GetSaleProductID(a_stInfo.m_eSaleProductKinds));
        AccessExtension::ExSetInteractable(
            a_oBtn, !CPurchaseManager::Inst().IsPurchaseNonConsumableProduct(stProduct.m_oID));
    }
}

}  // namespace

std::vector<STSaleProductInfo> Access::GetStoreProductInfos() {
    std::vector<STSaleProductInfo> oInfoList;
    for (const ESaleProductKinds eKinds : KDefine::G_SALE_PRODUCT_KINDS_PRODUCTS) {
        oInfoList.push_back(CSaleProductInfoTable::Inst().GetSaleProductInfo(eKinds));
    }
    return oInfoList;
}

STStoreCallbackParams Factory::MakeStoreCallbacks(const std::function<void()>& a_oRefresh) {
    const auto oRefresh = [a_oRefresh](const auto&...) { a_oRefresh(); };
    return {oRefresh, oRefresh, oRefresh};
}

namespace Func {

void UpdateSaleProductUIsState(const std::vector<engine::Handle<engine::Object>>& a_oSaleProductUIsList,
                               const STStoreParams& a_stParams,
                               const std::function<void(const STSaleProductInfo&)>& a_oCallback) {
    for (std::size_t i = 0; i < a_oSaleProductUIsList.size(); ++i) {
        const STSaleProductInfo& stInfo = a_stParams.m_oSaleProductInfoList.at(i);
        const EPriceType ePriceType = Extension::ExKindsToType(stInfo.m_ePriceKinds);
        UpdateLabels(a_oSaleProductUIsList[i], stInfo, ePriceType);

        engine::Object* oPriceUIs = CExtension::ExFindChild(
            a_oSaleProductUIsList[i], ePriceType == EPriceType::GOODS ? "GoodsPriceUIs" : "PurchasePriceUIs");
        if (auto* oBtn = CExtension::ExFindComponentInParent<engine::Button>(oPriceUIs, "PurchaseBtn")) {
            CExtension::ExAddListener(oBtn, [a_oCallback, stInfo] { a_oCallback(stInfo); });
            UpdateBtn(oBtn, stInfo, ePriceType);
        }
    }
}

void PayForProduct(const STSaleProductInfo& a_stInfo, CPurchaseManager::PurchaseCallback a_oPurchaseCallback,
                   CAdsManager::RewardCallback a_oAdsCallback) {
    const EPriceType ePriceType = Extension::ExKindsToType(a_stInfo.m_ePriceKinds);
    if (ePriceType == EPriceType::PURCHASE) {
        PurchaseProduct(a_stInfo.m_eSaleProductKinds, std::move(a_oPurchaseCallback));
    } else if (ePriceType == EPriceType::ADS) {
        ShowRewardAds(std::move(a_oAdsCallback));
    }
}

void CollectPostItems(const std::function<void()>& a_oCallback) {
    LoadPostItemInfos([a_oCallback](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsSuccess) {
        if (!a_bIsSuccess || a_oJSONStr.empty()) {
            a_oCallback();
            return;
        }
        AcquirePostItems(Extension::ExJSONStrToPostItemInfos(a_oJSONStr));
        CallAtFrameEnd([a_oCallback] {
            SavePostItemInfos({}, [a_oCallback](CFirebaseManager*, bool) { a_oCallback(); });
        });
    });
}

void CallAtFrameEnd(const std::function<void()>& a_oCallback) {
    CExtension::ExLateCallFunc(&CPurchaseManager::Inst(),
                               [a_oCallback](engine::Component*) { a_oCallback(); });
}

}  // namespace Func
