/*
 * Draws a list of sale products into prebuilt UI groups and sends a touched product on to a
 * purchase or a rewarded ad. UpdateUIsState pairs each group with the product at the same index,
 * and UpdateSaleProductUIsState fills in its labels, package counts and button. A touch goes to
 * the deriving class's OnTouchPurchaseBtn, which can start the payment through PayForProduct.
 * m_stParams has to hold the products before the first update, because the groups are drawn from
 * it.
 */
#include "game/screens/store/store_shelf.h"

#include "foundation/scene/components.h"
#include "foundation/scene/deferred_calls.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/services/reward_ads_touch_interactable.h"
#include "game/core/records/define/products.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/kinds.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"
#include "platform/assets/fields.h"

namespace {

void SetText(engine::Object* a_oUIs, const std::string& a_oName, const std::string& a_oText) {
    CExtension::ExSetText(CExtension::ExFindComponent<engine::Text>(a_oUIs, a_oName), a_oText);
}

// The table's price stands until the device's store has named its own.
std::string PriceStr(const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    // While the store's own string is empty, a table price of 4.99 reads as USD 4.99.
    const std::string oOwnPrice =
        a_ePriceType == EPriceType::PURCHASE
            ? Access::GetPriceStr(Access::GetSaleProductID(a_stInfo.m_eSaleProductKinds))
            : "";
    return oOwnPrice.empty() ? "USD " + a_stInfo.m_oPrice : oOwnPrice;
}

void UpdateLabels(engine::Object* a_oUIs, const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    // The first entry spells out std::pair so that the loop can deduce the list's type; the others
    // convert to it. A price group that the layout lacks is skipped.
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
}

void UpdateBtn(engine::Button* a_oBtn, const STSaleProductInfo& a_stInfo, EPriceType a_ePriceType) {
    if (a_ePriceType == EPriceType::ADS) {
        CExtension::ExAddComponent<CRewardAdsTouchInteractable>(a_oBtn->GetObject())
            ->SetAdsType(CPluginInfoTable::Inst().DefAdsType());
    }
    // A non-consumable is bought once, so its button stays interactable until the purchase manager
    // reports the product as bought. Other product types are not touched by this check.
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
    // One generic lambda drops whatever arguments come, so it fits all three callback types. It
    // holds its own copy of a_oRefresh, which must not be empty: calling an empty std::function
    // throws.
    const auto oRefresh = [a_oRefresh](const auto&...) { a_oRefresh(); };
    return {oRefresh, oRefresh, oRefresh};
}

template <class TBase>
void CStoreShelf<TBase>::Read(engine::Fields& a_oFields) {
    a_oFields.Read("saleProductUIsList", m_oSaleProductUIsList);
}

template <class TBase>
void CStoreShelf<TBase>::UpdateUIsState() {
    // The groups set the count. With 6 groups and 4 products, at(4) throws std::out_of_range after
    // four groups are drawn; with 4 groups and 6 products the last two are not shown.
    for (std::size_t i = 0; i < m_oSaleProductUIsList.size(); ++i) {
        UpdateSaleProductUIsState(m_oSaleProductUIsList[i], m_stParams.m_oSaleProductInfoList.at(i));
    }
}

template <class TBase>
void CStoreShelf<TBase>::UpdateSaleProductUIsState(engine::Object* a_oSaleProductUIs,
                                                   const STSaleProductInfo& a_stInfo) {
    const EPriceType ePriceType = Extension::ExKindsToType(a_stInfo.m_ePriceKinds);
    UpdateLabels(a_oSaleProductUIs, a_stInfo, ePriceType);
    if (Extension::ExKindsToType(a_stInfo.m_eSaleProductKinds) == ESaleProductType::PKGS) {
        UpdatePkgsSaleProductUIsState(a_oSaleProductUIs, a_stInfo);
    } else {
        UpdateSingleSaleProductUIsState(a_oSaleProductUIs, a_stInfo);
    }

    engine::Object* oPriceUIs = CExtension::ExFindChild(
        a_oSaleProductUIs, ePriceType == EPriceType::GOODS ? "GoodsPriceUIs" : "PurchasePriceUIs");
    if (auto* oBtn = CExtension::ExFindComponentInParent<engine::Button>(oPriceUIs, "PurchaseBtn")) {
        // The product is captured by value, since the touch comes after the reference a_stInfo has
        // gone out of scope. The bound member is virtual, so the call lands in the deriving class.
        CExtension::ExAddListener(
            oBtn, *this, [oCallback = engine::Bind(this, &CStoreShelf::OnTouchPurchaseBtn), a_stInfo] {
                oCallback(a_stInfo);
            });
        UpdateBtn(oBtn, a_stInfo, ePriceType);
    }
}

template <class TBase>
void CStoreShelf<TBase>::UpdatePkgsSaleProductUIsState(engine::Object* a_oSaleProductUIs,
                                                       const STSaleProductInfo& a_stInfo) {
    // Names count from 1 in two digits: the first item fills NumText_01, the tenth NumText_10.
    for (std::size_t i = 0; i < a_stInfo.m_oItemInfoList.size(); ++i) {
        SetText(a_oSaleProductUIs, CFunc::Format("NumText_{0:00}", i + 1),
                std::to_string(a_stInfo.m_oItemInfoList[i].m_nNumItems));
    }
}

// A single product shows no more than its name and price.
template <class TBase>
void CStoreShelf<TBase>::UpdateSingleSaleProductUIsState(engine::Object*, const STSaleProductInfo&) {}

// The member templates are defined in this source file, so a further base class needs its own
// instantiation here or it will not link.
template class CStoreShelf<CComponent>;
template class CStoreShelf<CSubPopup>;

namespace Func {

// Just one of the two callbacks is handed on; for a GOODS price neither is, so the caller hears
// nothing back.
void PayForProduct(const STSaleProductInfo& a_stInfo, const std::vector<STItemInfo>& a_oRewardItemInfoList,
                   CPurchaseManager::PurchaseCallback a_oPurchaseCallback,
                   PaidRewardCallback a_oAdsCallback) {
    const EPriceType ePriceType = Extension::ExKindsToType(a_stInfo.m_ePriceKinds);
    if (ePriceType == EPriceType::PURCHASE) {
        PurchaseProduct(a_stInfo.m_eSaleProductKinds, std::move(a_oPurchaseCallback));
    } else if (ePriceType == EPriceType::ADS) {
        ShowRewardAds(a_oRewardItemInfoList, std::move(a_oAdsCallback));
    }
}

void CallAtFrameEnd(const std::function<void()>& a_oCallback) {
    // The call hangs on the purchase manager's singleton and not on the caller's own component.
    // Whatever the callback captures has to last until then by itself.
    CExtension::ExLateCallFunc(&CPurchaseManager::Inst(),
                               [a_oCallback](engine::Component*) { a_oCallback(); });
}

}  // namespace Func
