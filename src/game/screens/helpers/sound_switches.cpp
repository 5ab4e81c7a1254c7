/*
 * Keeps the two mute settings in the stored game info and copies them from there to the sound
 * manager and the button icons. The toggles change and save the setting alone, so a caller has to
 * run UpdateSndBtnsState afterwards for the change to reach the manager and the icons.
 */
#include "game/screens/helpers/sound_switches.h"

#include "foundation/scene/widgets.h"
#include "framework/data/common/common_game_info_storage.h"
#include "framework/data/res_manager.h"
#include "framework/data/snd_manager.h"
#include "game/core/records/define/resources.h"

namespace Func {

void ToggleBGSnd() {
    CCommonGameInfo& oSettings = CCommonGameInfoStorage::Inst().GameInfo();
    oSettings.SetIsMuteBGSnd(!oSettings.IsMuteBGSnd());
    CCommonGameInfoStorage::Inst().SaveGameInfo();
}

void ToggleFXSnds() {
    CCommonGameInfo& oSettings = CCommonGameInfoStorage::Inst().GameInfo();
    oSettings.SetIsMuteFXSnds(!oSettings.IsMuteFXSnds());
    CCommonGameInfoStorage::Inst().SaveGameInfo();
}

// Both the manager and the icons are set from the storage, never from each other, so a repeated
// call with unchanged settings gives the same result.
void UpdateSndBtnsState(const engine::Button* a_oBGSndBtn, const engine::Button* a_oFXSndsBtn) {
    const CCommonGameInfo& oSettings = CCommonGameInfoStorage::Inst().GameInfo();
    CSndManager::Inst().SetIsMuteBGSnd(oSettings.IsMuteBGSnd());
    CSndManager::Inst().SetIsMuteFXSnds(oSettings.IsMuteFXSnds());
    SetBtnIcon(a_oBGSndBtn, oSettings.IsMuteBGSnd() ? KDefine::G_IMG_P_SETTINGS_P_BG_SND_OFF
                                                    : KDefine::G_IMG_P_SETTINGS_P_BG_SND_ON);
    SetBtnIcon(a_oFXSndsBtn, oSettings.IsMuteFXSnds() ? KDefine::G_IMG_P_SETTINGS_P_FX_SNDS_OFF
                                                      : KDefine::G_IMG_P_SETTINGS_P_FX_SNDS_ON);
}

void SetBtnIcon(const engine::Button* a_oBtn, const char* a_oSpriteName) {
    // A null button is turned into a null object for the lookup, so it is not dereferenced here.
    CExtension::ExSetSprite(
        CExtension::ExFindComponent<engine::Image>(a_oBtn ? a_oBtn->GetObject() : nullptr, "IconImg"),
        CResManager::Inst().GetRes<engine::Sprite>(a_oSpriteName));
}

}  // namespace Func
