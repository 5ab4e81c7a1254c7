#pragma once

#include <cstdint>

#include "framework/core/singleton.h"
#include "game/core/records/define/file_paths.h"
#include "game/core/records/define/goods_enums.h"
#include "game/core/records/user_info.h"
#include "platform/services/product.h"

// Owns the user record. Whoever changes it saves it.
class CUserInfoStorage : public CSingleton<CUserInfoStorage> {
public:
    CUserInfo& UserInfo() { return m_oUserInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CUserInfo& LoadUserInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_USER_INFO());
    // A failure is logged, and answered with false.
    bool SaveUserInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_USER_INFO());

    // Takes the record from its cloud text.
    void ResetUserInfo(const std::string& a_oJSONStr);

    int GetNumItems(EItemKinds a_eItemKinds) const;

    // Spending is adding a negative amount. What would fall below 0 or above the limit stops there.
    void AddNumCoins(std::int64_t a_nNumCoins);
    void AddNumSaleCoins(std::int64_t a_nNumSaleCoins);
    void AddNumItems(EItemKinds a_eItemKinds, std::int64_t a_nNumItems);

    // The store delivers a purchase again until it is confirmed. The transaction whose goods are granted is
    // marked with them, so that such a delivery is known for one that was granted.
    bool IsGrantedPurchase(const engine::Product& a_oProduct) const;
    void AddGrantedPurchase(const engine::Product& a_oProduct);

private:
    CUserInfo m_oUserInfo;
};
