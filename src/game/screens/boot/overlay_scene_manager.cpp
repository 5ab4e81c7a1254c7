/*
 * Sends "UpdateUIsState" by name to the title and game scenes, skipping one that is not loaded: at
 * begin once the app is initialized, and again whenever the store runs the callback it was opened
 * with.
 */
#include "game/screens/boot/overlay_scene_manager.h"

#include "foundation/scene/messages.h"
#include "game/screens/store/store_popup.h"

void CSubOverlaySceneManager::OnBegin() {
    COverlaySceneManager::OnBegin();
    if (IsAppInit()) {
        UpdateScenesBelow();
    }
}

void CSubOverlaySceneManager::ShowStorePopup() {
    Func::OpenStore(SubPopupUIs(), UpdateScenesBelow);
}

void CSubOverlaySceneManager::UpdateScenesBelow() {
    for (const char* oName : {KCDefine::B_SCENE_N_TITLE, KCDefine::B_SCENE_N_GAME}) {
        if (const auto* oManager = GetSubSceneManager<CSceneManager>(oName)) {
            CExtension::ExSendMsg(oManager->GetObject(), "UpdateUIsState");
        }
    }
}
