#pragma once

#include <utility>

#include "game/core/records/base_info.h"

// What the player owns. Change it through CUserInfoStorage, which keeps the amounts within bounds.
class CUserInfo : public CBaseInfo {
public:
    static constexpr const char* KEY_NUM_COINS = "NumCoins";
    static constexpr const char* KEY_NUM_SALE_COINS = "NumSaleCoins";
    static constexpr const char* KEY_GRANTED_POST_ITEMS = "GrantedPostItems";
    static constexpr const char* KEY_POST_ITEMS_CLAIM = "PostItemsClaim";
    static constexpr const char* KEY_FURTHER_POST_ITEMS_CLAIMS = "FurtherPostItemsClaims";
    static constexpr const char* KEY_GRANTED_PURCHASES = "GrantedPurchases";
    static constexpr const char* KEY_OWED_CLOUD_COPIES = "OwedCloudCopies";
    static constexpr const char* KEY_LOADED_CLOUD_COPY = "LoadedCloudCopy";

    void DescribeSlots(CSlots& a_oSlots) override;

    int NumCoins() const { return GetInt(KEY_NUM_COINS); }
    void SetNumCoins(int a_nVal) { SetInt(KEY_NUM_COINS, a_nVal); }

    int NumSaleCoins() const { return GetInt(KEY_NUM_SALE_COINS); }
    void SetNumSaleCoins(int a_nVal) { SetInt(KEY_NUM_SALE_COINS, a_nVal); }

    // The posted items that an earlier build granted with these amounts and that may still wait in the cloud,
    // as a JSON array. It rides along in the cloud copy with them. Empty when there are none.
    std::string GrantedPostItems() const { return GetStr(KEY_GRANTED_POST_ITEMS); }
    void SetGrantedPostItems(const std::string& a_oJSONStr);

    // This phone's claim on the posted items, as a JSON object: see post_items_claim.h. It belongs to the
    // phone, not to the progress, so a cloud copy does not carry it to another. Empty before the first claim.
    std::string PostItemsClaim() const { return GetStr(KEY_POST_ITEMS_CLAIM); }
    void SetPostItemsClaim(const std::string& a_oJSONStr);

    // This phone's claims for further accounts, beside the one above, as a JSON array of objects like it
    // without the phone's name. Like it, a cloud copy does not carry them. Empty while there are none.
    std::string FurtherPostItemsClaims() const { return GetStr(KEY_FURTHER_POST_ITEMS_CLAIMS); }
    void SetFurtherPostItemsClaims(const std::string& a_oJSONStr);

    // The store's transaction of each product whose goods were granted with these amounts, as a JSON object
    // of texts by product ID. It is saved with them. Empty before the first purchase.
    std::string GrantedPurchases() const { return GetStr(KEY_GRANTED_PURCHASES); }
    void SetGrantedPurchases(std::string a_oJSONStr) { SetStr(KEY_GRANTED_PURCHASES, std::move(a_oJSONStr)); }

    // The cloud copies that purchases owe, by account, as a JSON array: see owed_cloud_copy.h. They belong to
    // the phone, so a cloud copy does not carry them. Empty while nothing is owed.
    std::string OwedCloudCopies() const { return GetStr(KEY_OWED_CLOUD_COPIES); }
    void SetOwedCloudCopies(const std::string& a_oJSONStr);

    // The account and the stamp of a cloud copy that another phone saved and this one loaded, as a JSON
    // object, until this phone saves that account's copy itself: see cloud_copy.h. Empty when there is none.
    std::string LoadedCloudCopy() const { return GetStr(KEY_LOADED_CLOUD_COPY); }
    void SetLoadedCloudCopy(const std::string& a_oJSONStr);

    // By the member name of EItemKinds.
    tsl::ordered_map<std::string, int> m_oNumItemsDict;

private:
    void SetOrErase(const char* a_oKey, const std::string& a_oJSONStr);
};
