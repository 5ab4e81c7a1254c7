/*
 * Shows the state of the coin bank, sells its contents, and adds coins to it. The base class picks
 * between the two groups by NumShownSaleCoins, which each popup answers in its own way: the sale
 * popup from the user record, the acquire popup from the count it kept before adding.
 */
#include "game/screens/popups/sale_coins_popups.h"

#include "game/core/records/define/limits.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/purchase_flows.h"
#include "platform/assets/fields.h"

void CCoinBankPopup::Read(engine::Fields& a_oFields) {
    // Both are required, because SetupContents uses them without a check.
    a_oFields.ReadRequired("saveUIs", m_oSaveUIs);
    a_oFields.ReadRequired("fullUIs", m_oFullUIs);
}

void CCoinBankPopup::OnCreate() {
    CSubPopup::OnCreate();
    HookBtn("OKBtn", &CCoinBankPopup::OnTouchCloseBtn);
}

void CCoinBankPopup::SetupContents() {
    CSubPopup::SetupContents();
    // Exactly the maximum counts as full, so one of the two groups is on at a time.
    const bool bIsFull = NumShownSaleCoins() >= KDefine::G_MAX_NUM_SALE_COINS;
    m_oSaveUIs->SetActive(!bIsFull);
    m_oFullUIs->SetActive(bIsFull);
}

void CSaleCoinsPopup::OnCreate() {
    CCoinBankPopup::OnCreate();
    HookBtn("PurchaseBtn", &CSaleCoinsPopup::OnTouchPurchaseBtn);
}

int CSaleCoinsPopup::NumShownSaleCoins() const {
    return CUserInfoStorage::Inst().UserInfo().NumSaleCoins();
}

void CSaleCoinsPopup::OnTouchPurchaseBtn() {
    // The callback captures nothing of the popup. The product is acquired before success is shown,
    // and a failed purchase does neither.
    Func::PurchaseProduct(ESaleProductKinds::SINGLE_SALE_COINS,
                          [](CPurchaseManager*, const std::string& a_oProductID, bool a_bIsSuccess) {
                              if (a_bIsSuccess) {
                                  Func::AcquireProduct(a_oProductID);
                                  Func::ShowPurchaseSuccessPopup();
                              }
                          });
}

void CSaleCoinsAcquirePopup::Init(const STParams& a_stParams) {
    Init();
    CUserInfoStorage& oStorage = CUserInfoStorage::Inst();
    // Read before the addition: with 30 in the bank and 20 to add, NumShownSaleCoins answers 30.
    m_nPrevNumSaleCoins = oStorage.UserInfo().NumSaleCoins();
    oStorage.AddNumSaleCoins(a_stParams.m_nNumSaleCoins);
    oStorage.SaveUserInfo();
}
