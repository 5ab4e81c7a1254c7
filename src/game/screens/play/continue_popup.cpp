/*
 * Sells more time for a level, at a price and a length that both follow from the number of
 * continues already bought. Init stores that number, the level and the callbacks, and the texts
 * and button handlers then work from them. The popup makes the purchase itself, but leaves closing
 * and resuming play to its callbacks.
 */
#include "game/screens/play/continue_popup.h"

#include "foundation/values/collections.h"
#include "framework/data/tables/val_table.h"
#include "game/core/records/define/table_keys.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/play/sub_game_scene_manager.h"

namespace {

STSaleItemInfo ContinueItem() {
    return CSaleItemInfoTable::Inst().GetSaleItemInfo(ESaleItemKinds::GAME_ITEM_CONTINUE);
}

}  // namespace

// With 30 seconds in the item's first entry and 10 extra for each continue, the counts 0, 1 and 2
// give 30, 40 and 50. The scene's time gauge calls this too, so a change here also moves the
// gauge's full mark.
int CContinuePopup::GetPlayTime(int a_nContinueTimes) {
    return CAccessExtension::ExGetVal(ContinueItem().m_oItemInfoList, 0, KDefine::G_INVALID_ITEM_INFO)
               .m_nNumItems +
           a_nContinueTimes * CValTable::Inst().GetInt(KDefine::VT_KEY_CONTINUE_TIMES_EXTRA_TIME);
}

int CContinuePopup::ExtraPrice() const {
    return m_stParams.m_nContinueTimes * CValTable::Inst().GetInt(KDefine::VT_KEY_CONTINUE_TIMES_EXTRA_PRICE);
}

// With an item price of 100 and 50 extra, the third continue (count 2) costs 200.
int CContinuePopup::Price() const {
    return ContinueItem().IntPrice() + ExtraPrice();
}

void CContinuePopup::OnCreate() {
    CSubPopup::OnCreate();
    m_oPriceText = FindPart<engine::Text>("PriceText");
    m_oTimeText = FindPart<engine::Text>("TimeText");
    HookBtn("RetryBtn", &CContinuePopup::OnTouchRetryBtn);
    HookBtn("LeaveBtn", &CContinuePopup::OnTouchLeaveBtn);
    HookBtn("ContinueBtn", &CContinuePopup::OnTouchContinueBtn);
}

// The level must not be null, as the button handlers read its ID for the log.
void CContinuePopup::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    Init();
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
}

void CContinuePopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
}

void CContinuePopup::UpdateUIsState() {
    CExtension::ExSetText(m_oPriceText, std::to_string(Price()));
    CExtension::ExSetText(m_oTimeText, Access::FormatStr(KDefine::ST_KEY_CONTINUE_P_TIME_TEXT_FMT,
                                                         GetPlayTime(m_stParams.m_nContinueTimes)));
}

void CContinuePopup::OnTouchContinueBtn() {
    // Coins equal to the price are enough. When they fall short, the popup stays open, and nothing
    // is bought or logged.
    if (CUserInfoStorage::Inst().UserInfo().NumCoins() < Price()) {
        if (auto* oScene =
                CSceneManager::GetSubSceneManager<CSubGameSceneManager>(KCDefine::B_SCENE_N_GAME)) {
            oScene->ShowStorePopup();
        }
        return;
    }
    // The item brings its own base price, so only the extra part is passed beside it.
    Func::BuyItem(ContinueItem(), {}, ExtraPrice());
    LogFunc::SendCSceneFail(m_stParams.m_oLevelInfo->LevelID(), "continue");
    CFunc::Dispatch(m_stCallbackParams.m_oContinueCallback, this, GetPlayTime(m_stParams.m_nContinueTimes));
}

void CContinuePopup::OnTouchRetryBtn() {
    LogFunc::SendCSceneFail(m_stParams.m_oLevelInfo->LevelID(), "retry");
    CFunc::Dispatch(m_stCallbackParams.m_oRetryCallback, this);
}

void CContinuePopup::OnTouchLeaveBtn() {
    LogFunc::SendCSceneFail(m_stParams.m_oLevelInfo->LevelID(), "leave");
    CFunc::Dispatch(m_stCallbackParams.m_oLeaveCallback, this);
}

// Closing counts as leaving: it is logged as "leave" and runs the same callback.
void CContinuePopup::OnTouchCloseBtn() {
    CSubPopup::OnTouchCloseBtn();
    OnTouchLeaveBtn();
}
