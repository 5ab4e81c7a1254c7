#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"
#include "game/screens/store/post_items.h"
#include "game/screens/store/store_contents.h"

// The store during play. Unlike the page it answers at once, with no cloud copy and no reward popup. An
// answer that comes after it has gone still grants.
class CStorePopup : public CStoreShelf<CSubPopup> {
public:
    using STParams = STStoreParams;
    using STCallbackParams = STStoreCallbackParams;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    using CSubPopup::Init;
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

protected:
    void SetupContents() override;

private:
    void OnTouchPurchaseBtn(const STSaleProductInfo& a_stInfo) override;
    void OnTouchRestoreBtn();
    // Handed the restore's report, which is owed again once posted items have been granted.
    static void OnLoadPostItemInfos(const std::function<void()>& a_oReport, CFirebaseManager* a_oSender,
                                    const std::string& a_oJSONStr, bool a_bIsSuccess);
    static void OnSavePostItemInfos(const std::function<void()>& a_oReport,
                                    const Func::STPostItemsRound& a_stRound, CFirebaseManager* a_oSender,
                                    bool a_bIsSuccess);
    static Func::STPostItemsCallbacks MakePostItemsCallbacks(const std::function<void()>& a_oReport);

    // Refreshes the popup, if it is still there, and then runs the owner's callback.
    template <class... TArgs>
    std::function<void(TArgs...)> MakeReport(const std::function<void(TArgs...)>& a_oCallback);

    engine::Handle<CStoreContents> m_oStoreContents;
    engine::Handle<engine::Button> m_oRestoreBtn;
};

namespace Func {

inline constexpr STPopupFactory<CStorePopup> ShowStorePopup{KDefine::G_OBJ_N_STORE_POPUP,
                                                            KCDefine::U_OBJ_P_G_STORE_POPUP};

// With all the store's products. `a_oRefresh` runs after every answer.
void OpenStore(engine::Object* a_oParent, const std::function<void()>& a_oRefresh);

}  // namespace Func
