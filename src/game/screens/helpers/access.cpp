/*
 * Turns the game's own keys (product rows, stage kinds, tutorial steps, device type) into what the
 * screens show, by way of the shared tables and storages. A sale goes from its kind to a row, from
 * the row to a store product, and from that to a price text. The last part layers the player's
 * language over the string table.
 */
#include "game/screens/helpers/access.h"

#include "foundation/define/resources.h"
#include "foundation/define/services.h"
#include "foundation/device/screen_metrics.h"
#include "foundation/resource_paths.h"
#include "foundation/values/collections.h"
#include "foundation/values/labels.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/product_info_table.h"
#include "framework/services/purchase_manager.h"
#include "game/core/records/define/products.h"
#include "game/core/records/define/title_scene.h"

namespace Access {

float BannerAdsHeight() {
    const EDeviceType eType = CCommonAppInfoStorage::Inst().DeviceType();
    // Without a valid device type there is no banner size to choose, so the height is 0. After
    // this check, whatever is not a phone is measured as a tablet.
    if (!CAccessExtension::ExIsValid(eType)) {
        return 0;
    }
    return CAccess::GetBannerAdsHeight(eType == EDeviceType::PHONE ? KCDefine::U_SIZE_PHONE_BANNER_ADS.y
                                                                   : KCDefine::U_SIZE_TABLET_BANNER_ADS.y);
}

int GetSaleProductID(ESaleProductKinds a_eKinds) {
    // The position in this list serves as the row in the product table, so the two must keep the
    // same order.
    return CExtension::ExFindVal(KDefine::G_KINDS_SALE_PIT_SALE_PRODUCTS,
                                 [=](ESaleProductKinds a_eEach) { return a_eEach == a_eKinds; });
}

std::optional<engine::Product> GetProduct(int a_nID) {
    return CPurchaseManager::Inst().GetProduct(CProductInfoTable::Inst().GetProductInfo(a_nID).m_oID);
}

void FailFormatStr(const std::string& a_oKey, const engine::Error& a_oError) {
    const std::string oFile = CStrTable::Inst().GetStrFile(a_oKey);
    // With a file "a" and a key "K" the message begins "a: the text of K: "; without a known file
    // it begins at "the text of".
    throw engine::Error((oFile.empty() ? "" : oFile + ": ") + "the text of " + a_oKey + ": " +
                        a_oError.what());
}

std::string GetPriceStr(int a_nID) {
    const auto oProduct = GetProduct(a_nID);
    return oProduct ? CAccess::GetPriceStr(*oProduct) : "";
}

engine::Color GetScrollerCellViewColor(EStageKinds a_eKinds) {
    return CAccessExtension::ExGetVal(KDefine::G_COLOR_SCROLLER_CELL_VIEWS, a_eKinds, engine::kWhite);
}

std::string GetTutorialMsg(ETutorialKinds a_eKinds, int a_nIdx) {
    // The index counts from 0 and the keys from 1: kind 3 with index 0 asks for
    // TUTORIAL_MSG_03_01.
    return CStrTable::Inst().GetStr(
        CFunc::Format("TUTORIAL_MSG_{0:00}_{1:00}", static_cast<int>(a_eKinds), a_nIdx + 1));
}

}  // namespace Access

namespace Func {

void SetupLocalizeStrs() {
    CCommonAppInfoStorage& oStorage = CCommonAppInfoStorage::Inst();
    SetupLocalizeStrs(engine::NameOf(oStorage.AppInfo().Language()), oStorage.CountryCode());
}

void SetupLocalizeStrs(const std::string& a_oLanguage, const std::string& a_oCountryCode) {
    if (!a_oCountryCode.empty()) {
        CStrTable::Inst().LoadStrsFromRes(CFactory::MakeLocalizePath(
            KCDefine::U_BASE_TABLE_P_G_LOCALIZE_COMMON_STR, KCDefine::U_TABLE_P_G_ENGLISH_COMMON_STR,
            a_oLanguage, a_oCountryCode));
    }
}

}  // namespace Func
