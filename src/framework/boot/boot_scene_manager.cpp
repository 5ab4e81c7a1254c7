/*
 * Holds what the boot steps share: the decision to start, the moves between scenes and the making
 * of overlays that outlive them. OnBegin starts the step's OnStart routine when IsEnableStart
 * allows it. From there the step calls the helpers itself, LoadSingle or HandOver to go on and
 * Unload to drop a scene.
 */
#include "framework/boot/boot_scene_manager.h"

#include "foundation/scene/messages.h"
#include "foundation/scene/widgets.h"
#include "framework/core/scene_loader.h"
#include "platform/assets/required.h"

void CBootSceneManager::OnBegin() {
    CSceneManager::OnBegin();
    if (IsEnableStart()) {
        StartRoutine(OnStart());
    }
}

void CBootSceneManager::LoadSingle(const std::string& a_oName) {
    CSceneLoader::Inst().LoadScene(a_oName, false, false);
}

// The event goes out before the load is asked for, so listeners hear of the next step first.
void CBootSceneManager::HandOver(EStartSceneEvent a_eEvent, const std::string& a_oName) {
    CFunc::BroadcastMsg(MSG_START_SCENE_EVENT, a_eEvent);
    CSceneLoader::Inst().LoadAdditiveScene(a_oName);
}

void CBootSceneManager::Unload(const std::string& a_oName) {
    CSceneLoader::Inst().UnloadSceneAsync(a_oName);
}

engine::Object* CBootSceneManager::CreateScreenUIs(const std::string& a_oName, const std::string& a_oObjPath,
                                                   const std::string& a_oChildName, int a_nSortingOrder) {
    engine::Object* oObj = CFactory::CreateCloneObj(a_oName, a_oObjPath, nullptr);
    engine::KeepAcrossScenes(oObj);
    CFunc::SetupScreenUIs(oObj, a_nSortingOrder);
    // Alerts and toasts go under it.
    return engine::Require(CExtension::ExFindChild(oObj, a_oChildName, false), *oObj, a_oChildName);
}
