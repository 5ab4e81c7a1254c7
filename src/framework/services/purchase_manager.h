// What was paid for is never lost: a purchase stays pending, here and at the store, until the game has
// granted it. The store hands it back at each start, and buying a pending product succeeds at once and
// charges nothing.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/core/posting_singleton.h"
#include "framework/data/config/product_info_table.h"
#include "platform/services/store.h"

class CPurchaseManager : public CPostingSingleton<CPurchaseManager>, public engine::StoreListener {
public:
    using PurchaseCallback = std::function<void(CPurchaseManager*, const std::string&, bool)>;
    using RestoreCallback = std::function<void(CPurchaseManager*, const std::vector<engine::Product>&, bool)>;

    struct STParams {
        std::vector<STProductInfo> m_oProductInfoList;
    };

    struct STCallbackParams {
        std::function<void(CPurchaseManager*, bool)> m_oCallback;
    };

    void OnCreate() override;

    // May be called again after a failure.
    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }

    // Nothing before the store is ready.
    std::optional<engine::Product> GetProduct(const std::string& a_oID) const;
    bool IsPurchaseNonConsumableProduct(const std::string& a_oID) const;
    bool IsPurchaseNonConsumableProduct(const engine::Product& a_oProduct) const;

    // After a success the product cannot be bought again until `ConfirmPurchase`.
    void PurchaseProduct(const std::string& a_oID, PurchaseCallback a_oCallback);
    // The callback grants the goods and saves. Only when it has returned is the purchase closed; if it
    // throws, the purchase stays pending.
    void ConfirmPurchase(const std::string& a_oProductID, PurchaseCallback a_oCallback);
    // Reports the non-consumable products that the player owns.
    void RestoreProducts(RestoreCallback a_oCallback);

    // Whether the goods of the product's latest transaction have been saved. The store delivers a purchase
    // again until it is confirmed, and the pending list may outlive its grant: such a purchase is only
    // confirmed and struck. Without a test, every delivery counts as new.
    void SetGrantedTest(std::function<bool(const engine::Product&)> a_oIsGranted) {
        m_oIsGranted = std::move(a_oIsGranted);
    }
    // Grants what the store hands back when no purchase of it is under way and no restore either: what was
    // paid for before the game died, or could not be granted, which the store delivers again at each start.
    // It is called as the callback of `ConfirmPurchase` is, and the purchase is closed in the same way.
    // Without it, such a purchase stays pending until its product is bought again.
    void SetUnfinishedPurchaseCallback(PurchaseCallback a_oCallback) {
        m_oUnfinishedPurchaseCallback = std::move(a_oCallback);
    }

    void OnInitialized() override;
    void OnInitializeFailed(engine::StoreFailure a_eReason) override;
    void ProcessPurchase(const engine::Product& a_oProduct) override;
    void OnPurchaseFailed(const engine::Product& a_oProduct, engine::StoreFailure a_eReason) override;

private:
    bool IsAvailable(const std::string& a_oID) const;
    bool RecordDelivery(const std::string& a_oID);
    bool IsUnfinished(const std::string& a_oID) const;
    void DeliverUnfinished(const std::string& a_oID);
    void HandlePurchaseResult(const std::string& a_oProductID, bool a_bIsSuccess);
    void DoConfirmPurchase(const std::string& a_oProductID, const PurchaseCallback& a_oCallback);
    void OnRestoreProducts(bool a_bIsSuccess);
    void SavePurchaseProductIDs();
    bool SettleGranted(const engine::Product& a_oProduct);
    void SettleGrantedPending();

    STCallbackParams m_stCallbackParams;
    bool m_bIsInit = false;
    // Delivered and not yet confirmed.
    std::vector<std::string> m_oPurchaseProductIDList;
    // An entry lasts from the start of a purchase to its failure or its confirmation.
    std::map<std::string, PurchaseCallback> m_oPurchaseCallbackDict;
    RestoreCallback m_oRestoreCallback;
    // From the start of a restore to its answer, while the store hands back everything that has a receipt.
    bool m_bIsRestoring = false;
    std::function<bool(const engine::Product&)> m_oIsGranted;
    PurchaseCallback m_oUnfinishedPurchaseCallback;
};
