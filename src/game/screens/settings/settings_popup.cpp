/*
 * Turns the touches on the settings buttons into changed settings, messages to the platform, or
 * the sync popup. The three switches follow one path: the stored setting is flipped, then
 * UpdateUIsState sets the icons again from what is stored, so the popup keeps no copy of its own.
 */
#include "game/screens/settings/settings_popup.h"

#include "framework/data/common/common_game_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "framework/native/app_msg_sender.h"
#include "game/core/records/define/resources.h"
#include "game/screens/helpers/sound_switches.h"
#include "game/screens/settings/sync_popup.h"

void CSettingsPopup::OnCreate() {
    CSubPopup::OnCreate();
    // Only the switches are kept, since their icons change later. They must be hooked before
    // UpdateUIsState uses them.
    m_oBGSndBtn = HookBtn("BGSndBtn", &CSettingsPopup::OnTouchBGSndBtn);
    m_oFXSndsBtn = HookBtn("FXSndsBtn", &CSettingsPopup::OnTouchFXSndsBtn);
    m_oNotiBtn = HookBtn("NotiBtn", &CSettingsPopup::OnTouchNotiBtn);
    HookBtn("ReviewBtn", &CSettingsPopup::OnTouchReviewBtn);
    HookBtn("SupportsBtn", &CSettingsPopup::OnTouchSupportsBtn);
    HookBtn("SyncBtn", &CSettingsPopup::OnTouchSyncBtn);
}

void CSettingsPopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
}

void CSettingsPopup::UpdateUIsState() {
    Func::UpdateSndBtnsState(m_oBGSndBtn, m_oFXSndsBtn);
    // The record holds the setting in the negative: true means notifications are off, and shows
    // the off icon.
    Func::SetBtnIcon(m_oNotiBtn, CCommonGameInfoStorage::Inst().GameInfo().IsDisableNoti()
                                     ? KDefine::G_IMG_P_SETTINGS_P_NOTI_OFF
                                     : KDefine::G_IMG_P_SETTINGS_P_NOTI_ON);
}

void CSettingsPopup::OnTouchBGSndBtn() {
    Func::ToggleBGSnd();
    UpdateUIsState();
}

void CSettingsPopup::OnTouchFXSndsBtn() {
    Func::ToggleFXSnds();
    UpdateUIsState();
}

void CSettingsPopup::OnTouchNotiBtn() {
    CCommonGameInfo& oSettings = CCommonGameInfoStorage::Inst().GameInfo();
    // Flips the record itself through the reference, so the save and the icon that follow both
    // take the new value.
    oSettings.SetIsDisableNoti(!oSettings.IsDisableNoti());
    CCommonGameInfoStorage::Inst().SaveGameInfo();
    UpdateUIsState();
}

void CSettingsPopup::OnTouchReviewBtn() {
    CAppMsgSender::Inst().SendShowReviewMsg();
}

void CSettingsPopup::OnTouchSupportsBtn() {
    CAppMsgSender::Inst().SendMailMsg(CProjInfoTable::Inst().ProjInfo().m_oSupportsMail, "", "");
}

void CSettingsPopup::OnTouchSyncBtn() {
    // Opens under this popup's parent, beside it, and does not close this one.
    Func::ShowSyncPopup(GetObject()->Parent(), &CPopup::Init);
}
