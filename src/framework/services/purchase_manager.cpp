/*
 * Carries a purchase from the store to the game in two steps, delivery and confirmation, so that a
 * crash between them leaves it pending. Store events are posted instead of being handled in place.
 * A delivery is first written to the pending list on disk, then answered to the buyer or handed to
 * the unfinished-purchase callback. DoConfirmPurchase runs the grant, and after it confirms at the
 * store and strikes the id. The pending list outlives the process, while the callback dictionary
 * marks a product as busy. OnCreate has to load the list before Init starts the store.
 */
#include "framework/services/purchase_manager.h"

#include "foundation/callbacks.h"
#include "foundation/define/file_paths.h"
#include "foundation/log.h"
#include "foundation/serialization/record_files.h"
#include "foundation/values/collections.h"
#include "platform/base/contain.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"

namespace {

engine::Store& Store() {
    return *engine::GetServices().store;
}

}  // namespace

void CPurchaseManager::OnCreate() {
    CPostingSingleton::OnCreate();
    const std::string oPath = KCDefine::U_DATA_P_PURCHASE_PRODUCT_IDS();
    if (engine::FileExists(oPath)) {
        m_oPurchaseProductIDList = CFunc::ReadMsgPackObj<std::vector<std::string>>(oPath);
    }
}

void CPurchaseManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    m_stCallbackParams = a_stCallbackParams;
    std::vector<engine::ProductDefinition> oDefinitionList;
    for (const STProductInfo& stInfo : a_stParams.m_oProductInfoList) {
        CExtension::ExAddVal(oDefinitionList, {stInfo.m_oID, stInfo.m_eProductType});
    }
    // The answer comes through OnInitialized or OnInitializeFailed, since this object is the
    // store's listener.
    Store().Initialize(std::move(oDefinitionList), *this);
}

void CPurchaseManager::OnInitialized() {
    Post("PurchaseMInitCallback", [this] {
        // The flag comes first because GetProduct finds nothing without it, and settling looks up
        // each pending id. The callback comes last, so the game sees a list already cleared of
        // what was granted.
        m_bIsInit = true;
        SettleGrantedPending();
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, true);
    });
}

void CPurchaseManager::OnInitializeFailed(engine::StoreFailure a_eReason) {
    CFunc::ShowLogWarning("CPurchaseManager.OnInitializeFailed: {0}", NameOf(a_eReason));
    // The flag stays false, so a further Init reaches the store again.
    Post("PurchaseMInitFailCallback", [this] { CFunc::Invoke(m_stCallbackParams.m_oCallback, this, false); });
}

std::optional<engine::Product> CPurchaseManager::GetProduct(const std::string& a_oID) const {
    if (!m_bIsInit) {
        return std::nullopt;
    }
    const std::vector<engine::Product> oProductList = Store().Products();
    const auto oProduct = std::ranges::find(oProductList, a_oID, &engine::Product::id);
    // The product is returned as a copy, because the list it was found in ends with this call.
    return oProduct != oProductList.end() ? std::optional(*oProduct) : std::nullopt;
}

bool CPurchaseManager::IsAvailable(const std::string& a_oID) const {
    const auto oProduct = GetProduct(a_oID);
    return oProduct && oProduct->available;
}

bool CPurchaseManager::IsPurchaseNonConsumableProduct(const std::string& a_oID) const {
    const auto oProduct = GetProduct(a_oID);
    return oProduct && IsPurchaseNonConsumableProduct(*oProduct);
}

bool CPurchaseManager::IsPurchaseNonConsumableProduct(const engine::Product& a_oProduct) const {
    // A receipt alone does not mean ownership: a consumable that is paid for but unconfirmed may
    // have one too.
    return m_bIsInit && a_oProduct.has_receipt && a_oProduct.type == engine::ProductType::kNonConsumable;
}

void CPurchaseManager::PurchaseProduct(const std::string& a_oID, PurchaseCallback a_oCallback) {
    // An entry in the dictionary means a purchase is under way or has succeeded without being
    // confirmed. The second caller is refused, and the first one's callback stays in place.
    if (!IsAvailable(a_oID) || m_oPurchaseCallbackDict.contains(a_oID)) {
        CFunc::Dispatch(a_oCallback, this, a_oID, false);
        return;
    }
    // The entry must exist before either branch, because HandlePurchaseResult drops a result that
    // has none and DoConfirmPurchase refuses without it.
    m_oPurchaseCallbackDict.emplace(a_oID, std::move(a_oCallback));
    if (CAccessExtension::ExIsContains(m_oPurchaseProductIDList, a_oID) ||
        IsPurchaseNonConsumableProduct(a_oID)) {
        HandlePurchaseResult(a_oID, true);
    } else {
        Store().Purchase(a_oID);
    }
}

void CPurchaseManager::ProcessPurchase(const engine::Product& a_oProduct) {
    Post("PurchaseMDeliveryCallback", [this, a_oProduct] {
        // A purchase already granted is settled and not recorded again, and counts as not
        // delivered. A new one must be on disk before the game hears of it; if that write fails,
        // the result is false.
        const bool bIsDelivered = !SettleGranted(a_oProduct) && RecordDelivery(a_oProduct.id);
        if (bIsDelivered && IsUnfinished(a_oProduct.id)) {
            DeliverUnfinished(a_oProduct.id);
        } else {
            HandlePurchaseResult(a_oProduct.id, bIsDelivered);
        }
    });
}

// A restore hands back what is owned as well, and grants it itself.
bool CPurchaseManager::IsUnfinished(const std::string& a_oID) const {
    // An unavailable product is left out because DoConfirmPurchase would refuse it; its id simply
    // stays on the pending list.
    return m_oUnfinishedPurchaseCallback && !m_bIsRestoring && IsAvailable(a_oID) &&
           !m_oPurchaseCallbackDict.contains(a_oID);
}

// As if the player had bought it again: confirming needs a purchase under way, and it is over before anything
// else can ask for the product.
void CPurchaseManager::DeliverUnfinished(const std::string& a_oID) {
    // The empty callback only satisfies the check in DoConfirmPurchase, which erases the entry
    // again whether or not the grant succeeds.
    m_oPurchaseCallbackDict.emplace(a_oID, nullptr);
    DoConfirmPurchase(a_oID, m_oUnfinishedPurchaseCallback);
}

// Returns true when the goods were already saved, even if the list cannot be written. An id that
// then remains on disk is met again by SettleGrantedPending at the next start.
bool CPurchaseManager::SettleGranted(const engine::Product& a_oProduct) {
    if (!m_oIsGranted || !m_oIsGranted(a_oProduct)) {
        return false;
    }
    Store().Confirm(a_oProduct.id);
    if (std::erase(m_oPurchaseProductIDList, a_oProduct.id) > 0) {
        engine::Contain([this] { SavePurchaseProductIDs(); });
    }
    return true;
}

// A kill after the grant left the note. So does one before it, when another phone of the player started
// first: the store delivered the purchase there, and holds its transaction open no more, so it is not free
// here.
void CPurchaseManager::SettleGrantedPending() {
    bool bIsStruck = false;
    // Goes through a copy, since both SettleGranted and the erase below change the list.
    for (const std::string& oID : std::vector(m_oPurchaseProductIDList)) {
        const auto oProduct = GetProduct(oID);
        // With a granted, b holding an ungranted receipt and c having no receipt, a is confirmed
        // and struck, c is struck and b stays. An id the store does not know stays as well.
        if (oProduct && !SettleGranted(*oProduct) && !oProduct->has_receipt) {
            // The erase stands on the left of the "or", so it still runs once the flag is true.
            bIsStruck = std::erase(m_oPurchaseProductIDList, oID) > 0 || bIsStruck;
        }
    }
    if (bIsStruck) {
        engine::Contain([this] { SavePurchaseProductIDs(); });
    }
}

// When this fails the transaction is still open at the store, so the next try gets the goods for nothing
// more.
bool CPurchaseManager::RecordDelivery(const std::string& a_oID) {
    // The store may deliver the same purchase repeatedly, and the id must be listed once.
    if (CAccessExtension::ExIsContains(m_oPurchaseProductIDList, a_oID)) {
        return true;
    }
    m_oPurchaseProductIDList.push_back(a_oID);
    try {
        SavePurchaseProductIDs();
        return true;
    } catch (const std::exception& oError) {
        CFunc::ShowLogWarning("CPurchaseManager.ProcessPurchase Exception: {0}", oError.what());
        // Takes back the id added above, so memory does not claim a delivery that the disk lacks.
        m_oPurchaseProductIDList.pop_back();
        return false;
    }
}

void CPurchaseManager::OnPurchaseFailed(const engine::Product& a_oProduct, engine::StoreFailure a_eReason) {
    Post("PurchaseMPurchaseFailCallback", [=, this] {
        CFunc::ShowLogWarning("CPurchaseManager.OnPurchaseFailed: {0}, {1}", a_oProduct.id,
                              NameOf(a_eReason));
        // A duplicate that was granted had its confirmation lost, and is not a purchase.
        const bool bIsDuplicate =
            a_eReason == engine::StoreFailure::kDuplicateTransaction && !SettleGranted(a_oProduct);
        // A failed attempt still counts as a success when the player already owns the
        // non-consumable product, or when the store reports a duplicate that was not yet granted.
        HandlePurchaseResult(a_oProduct.id, IsPurchaseNonConsumableProduct(a_oProduct) || bIsDuplicate);
    });
}

void CPurchaseManager::HandlePurchaseResult(const std::string& a_oProductID, bool a_bIsSuccess) {
    Post("PurchaseMPurchaseResultCallback", [=, this] {
        const auto oEntry = m_oPurchaseCallbackDict.find(a_oProductID);
        if (oEntry == m_oPurchaseCallbackDict.end()) {
            return;
        }
        // The entry stays empty after a success: a second delivery of the purchase is not a second result.
        PurchaseCallback oCallback = std::exchange(oEntry->second, nullptr);
        if (!a_bIsSuccess) {
            // Erased before the callback is told, so the product is free for a new attempt. After
            // a success the empty entry keeps it blocked until confirmation.
            m_oPurchaseCallbackDict.erase(oEntry);
        }
        CFunc::Dispatch(oCallback, this, a_oProductID, a_bIsSuccess);
    });
}

void CPurchaseManager::ConfirmPurchase(const std::string& a_oProductID, PurchaseCallback a_oCallback) {
    Post("PurchaseMConfirmCallback", [this, a_oProductID, oCallback = std::move(a_oCallback)] {
        DoConfirmPurchase(a_oProductID, oCallback);
    });
}

void CPurchaseManager::DoConfirmPurchase(const std::string& a_oProductID,
                                         const PurchaseCallback& a_oCallback) {
    if (!IsAvailable(a_oProductID) || !m_oPurchaseCallbackDict.contains(a_oProductID)) {
        CFunc::Dispatch(a_oCallback, this, a_oProductID, false);
        return;
    }
    // If the grant throws, the store is not told and the id stays pending. The entry goes either
    // way, so the next PurchaseProduct finds the id on the list and answers true without a charge.
    const bool bIsGranted = engine::Contain([&] { CFunc::Dispatch(a_oCallback, this, a_oProductID, true); });
    m_oPurchaseCallbackDict.erase(a_oProductID);
    if (bIsGranted) {
        // Confirming comes after the grant: a process that dies between the two leaves the
        // transaction open, and the granted test recognises it later.
        Store().Confirm(a_oProductID);
        std::erase(m_oPurchaseProductIDList, a_oProductID);
        SavePurchaseProductIDs();
    }
}

void CPurchaseManager::RestoreProducts(RestoreCallback a_oCallback) {
    if (!m_bIsInit) {
        CFunc::Dispatch(a_oCallback, this, std::vector<engine::Product>(), false);
        return;
    }
    m_oRestoreCallback = std::move(a_oCallback);
    // Set before the store is asked, so that products handed back during the restore are not
    // granted as unfinished purchases too.
    m_bIsRestoring = true;
    Store().Restore([this](bool a_bIsSuccess) {
        Post("PurchaseMRestoreCallback", [=, this] { OnRestoreProducts(a_bIsSuccess); });
    });
}

void CPurchaseManager::OnRestoreProducts(bool a_bIsSuccess) {
    m_bIsRestoring = false;
    std::vector<engine::Product> oOwnedList;
    if (a_bIsSuccess) {
        // A restore grants only these, so everything else stays pending.
        for (const engine::Product& oProduct : Store().Products()) {
            if (IsPurchaseNonConsumableProduct(oProduct)) {
                oOwnedList.push_back(oProduct);
                // The restore callback is what grants these, so they stop being pending. An owned
                // non-consumable is reported and struck, while a consumable with a receipt is
                // neither.
                std::erase(m_oPurchaseProductIDList, oProduct.id);
            }
        }
        // The caller keeps the screen blocked until it is answered, whatever the disk does.
        engine::Contain([this] { SavePurchaseProductIDs(); });
    }
    // After a failure the list is empty and the pending ids are untouched.
    CFunc::Invoke(m_oRestoreCallback, this, oOwnedList, a_bIsSuccess);
}

void CPurchaseManager::SavePurchaseProductIDs() {
    // Writes the whole list each time, so callers change it in memory first.
    CFunc::WriteMsgPackObj(KCDefine::U_DATA_P_PURCHASE_PRODUCT_IDS(), m_oPurchaseProductIDList);
}
