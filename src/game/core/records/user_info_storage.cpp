/*
 * Keeps the user record in memory and makes the changes that need a bound or a check. Loading a
 * file or a cloud text replaces the record as a whole, while the Add methods change single amounts
 * or marks in it. None of these changes writes the file, so SaveUserInfo has to follow.
 */
#include "game/core/records/user_info_storage.h"

#include <nlohmann/json.hpp>

#include "foundation/serialization/record_files.h"
#include "game/core/records/amounts.h"
#include "game/core/records/define/limits.h"

CUserInfo& CUserInfoStorage::LoadUserInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        // The read finishes before the assignment, so a throw leaves the old record whole.
        m_oUserInfo = CFunc::ReadMsgPackObj<CUserInfo>(a_oFilePath);
    }
    return m_oUserInfo;
}

bool CUserInfoStorage::SaveUserInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oUserInfo);
}

void CUserInfoStorage::ResetUserInfo(const std::string& a_oJSONStr) {
    m_oUserInfo = CExtension::ExMsgPackJSONStrToObj<CUserInfo>(a_oJSONStr);
}

int CUserInfoStorage::GetNumItems(EItemKinds a_eItemKinds) const {
    return CAccessExtension::ExGetVal(m_oUserInfo.m_oNumItemsDict, CExtension::ExToEnumName(a_eItemKinds), 0);
}

void CUserInfoStorage::AddNumCoins(std::int64_t a_nNumCoins) {
    m_oUserInfo.SetNumCoins(Func::AddAmount(m_oUserInfo.NumCoins(), a_nNumCoins));
}

void CUserInfoStorage::AddNumSaleCoins(std::int64_t a_nNumSaleCoins) {
    m_oUserInfo.SetNumSaleCoins(
        Func::AddAmount(m_oUserInfo.NumSaleCoins(), a_nNumSaleCoins, KDefine::G_MAX_NUM_SALE_COINS));
}

void CUserInfoStorage::AddNumItems(EItemKinds a_eItemKinds, std::int64_t a_nNumItems) {
    // A kind without an entry gets one with 0 here, and the sum starts from that. With 3 held,
    // adding -5 leaves 0.
    int& nNumItems = m_oUserInfo.m_oNumItemsDict[CExtension::ExToEnumName(a_eItemKinds)];
    nNumItems = Func::AddAmount(nNumItems, a_nNumItems);
}

// A copy from the cloud may hold anything under the key.
bool CUserInfoStorage::IsGrantedPurchase(const engine::Product& a_oProduct) const {
    // With false as the last argument, text that cannot be parsed gives a discarded value and no
    // exception. That value fails is_object just as an array does.
    const auto oGranted = nlohmann::json::parse(m_oUserInfo.GrantedPurchases(), nullptr, false);
    if (a_oProduct.transaction_id.empty() || !oGranted.is_object()) {
        return false;
    }
    const auto oTransaction = oGranted.find(a_oProduct.id);
    return oTransaction != oGranted.end() && *oTransaction == a_oProduct.transaction_id;
}

// A store that names no transaction leaves the record as it was.
void CUserInfoStorage::AddGrantedPurchase(const engine::Product& a_oProduct) {
    if (a_oProduct.transaction_id.empty()) {
        return;
    }
    auto oGranted = nlohmann::json::parse(m_oUserInfo.GrantedPurchases(), nullptr, false);
    if (!oGranted.is_object()) {
        oGranted = nlohmann::json::object();
    }
    // One transaction is kept for each product ID. After T1 and then T2 of the same product, T2
    // alone is known as granted.
    oGranted[a_oProduct.id] = a_oProduct.transaction_id;
    m_oUserInfo.SetGrantedPurchases(oGranted.dump());
}
