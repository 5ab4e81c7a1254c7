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
    static constexpr const char* KEY_OWED_PURCHASES = "OwedPurchases";
    static constexpr const char* KEY_CLOUD_COPY_SOURCE = "CloudCopySource";
    static constexpr const char* KEY_HELD_PURCHASES = "HeldPurchases";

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

    // The purchases that the cloud copy is owed, each by name, as a JSON array: see owed_cloud_copy.h. They
    // belong to the phone, so a cloud copy does not carry them. Empty while nothing is owed.
    std::string OwedPurchases() const { return GetStr(KEY_OWED_PURCHASES); }
    void SetOwedPurchases(const std::string& a_oJSONStr);

    // Which cloud copy these records come from, and the copies that this phone has sent since, as a JSON
    // object: see cloud_copy_source.h. It belongs to the phone. Empty before the first save or load.
    std::string CloudCopySource() const { return GetStr(KEY_CLOUD_COPY_SOURCE); }
    void SetCloudCopySource(const std::string& a_oJSONStr);

    // The names of purchases made on other phones whose goods came with the loaded cloud copy, as a JSON
    // array: the copies that this phone saves name them too. Empty when there are none.
    std::string HeldPurchases() const { return GetStr(KEY_HELD_PURCHASES); }
    void SetHeldPurchases(const std::string& a_oJSONStr);

    // What an earlier build kept in place of the three above: how many purchases each account's copy was
    // owed, and the account and stamp of the copy that it loaded from another phone. They are read until
    // this build writes its own.
    std::string OwedCloudCopies() const { return GetStr(KEY_OWED_CLOUD_COPIES); }
    void SetOwedCloudCopies(const std::string& a_oJSONStr);
    std::string LoadedCloudCopy() const { return GetStr(KEY_LOADED_CLOUD_COPY); }
    void SetLoadedCloudCopy(const std::string& a_oJSONStr);

    // By the member name of EItemKinds.
    tsl::ordered_map<std::string, int> m_oNumItemsDict;

private:
    void SetOrErase(const char* a_oKey, const std::string& a_oJSONStr);
};
