// The coin bank, which fills during play and can be bought out. No screen opens these yet.
#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

// Shows either that the bank is still saving or that it is full.
class CCoinBankPopup : public CSubPopup {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

protected:
    void SetupContents() override;
    virtual int NumShownSaleCoins() const = 0;

private:
    engine::Handle<engine::Object> m_oSaveUIs;
    engine::Handle<engine::Object> m_oFullUIs;
};

class CSaleCoinsPopup : public CCoinBankPopup {
public:
    void OnCreate() override;

private:
    int NumShownSaleCoins() const override;
    void OnTouchPurchaseBtn();
};

// Puts coins into the bank, and shows how it stood before.
class CSaleCoinsAcquirePopup : public CCoinBankPopup {
public:
    struct STParams {
        int m_nNumSaleCoins = 0;
    };

    using CCoinBankPopup::Init;
    virtual void Init(const STParams& a_stParams);

private:
    int NumShownSaleCoins() const override { return m_nPrevNumSaleCoins; }

    int m_nPrevNumSaleCoins = 0;
};

namespace Func {

inline constexpr STPopupFactory<CSaleCoinsPopup> ShowSaleCoinsPopup{KDefine::G_OBJ_N_SALE_COINS_POPUP,
                                                                    KCDefine::U_OBJ_P_G_CHANGES_POPUP};
inline constexpr STPopupFactory<CSaleCoinsAcquirePopup> ShowSaleCoinsAcquirePopup{
    KDefine::G_OBJ_N_SALE_COINS_ACQUIRE_POPUP, KCDefine::U_OBJ_P_G_CHANGES_ACQUIRE_POPUP};

}  // namespace Func
