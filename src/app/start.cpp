#include "app/start.h"

#include <algorithm>

#include "app/component_table.h"
#include "foundation/define/file_paths.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/scene_names.h"
#include "framework/ui/agree_popup.h"
#include "platform/scene/scene.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/files.h"
#include "platform/storage/files_together.h"
#include "platform/storage/folder_lock.h"

namespace app {

void Install() {
    RegisterGameComponents();
    engine::scenes::SetCheck(CSceneManager::RequireParts);
    engine::InstallServices(engine::local::MakeServices());
}

void HoldDataFolder() {
    engine::HoldFolder(KCDefine::B_DIR_P_WRITABLE());
}

void Launch(const std::string& first_scene) {
    Install();
    // Before anything reads a save: a change that a kill cut short leaves them all old or all new.
    engine::FinishWritesTogether(KCDefine::B_DIR_P_WRITABLE());
    engine::RemoveAbandonedDrafts(KCDefine::B_DIR_P_WRITABLE());
    engine::scenes::Load(first_scene);
}

void Start(const std::string& first_scene) {
    HoldDataFolder();
    Launch(first_scene);
}

namespace {

// The consent before the title waits for the player as the title does: a note about what the game does
// without closes over it, and the consent can still be given.
bool IsConsentAsked() {
    return std::ranges::any_of(engine::scenes::AllRoots(), [](const engine::Object* a_oRoot) {
        const CAgreePopup* oPopup = a_oRoot->GetInChildren<CAgreePopup>();
        return oPopup && oPopup->IsEnableClose();
    });
}

}  // namespace

// A scene whose manager could not be created takes no touches.
bool IsPlayable() {
    const std::string& scene = engine::scenes::Active()->Name();
    const CSceneManager* oManager = CSceneManager::RootSceneManager();
    const bool bIsInPlay = (scene == KCDefine::B_SCENE_N_TITLE || scene == KCDefine::B_SCENE_N_GAME) &&
                           oManager && oManager->IsEnabled();
    return (bIsInPlay || IsConsentAsked()) && !CIndicatorManager::Inst().IsShow();
}

}  // namespace app
