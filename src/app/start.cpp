#include "app/start.h"

#include "app/component_table.h"
#include "foundation/define/file_paths.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/scene_names.h"
#include "platform/scene/scene.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/files.h"

namespace app {

void Install() {
    RegisterGameComponents();
    engine::scenes::SetCheck(CSceneManager::RequireParts);
    engine::InstallServices(engine::local::MakeServices());
}

void Start(const std::string& first_scene) {
    Install();
    engine::RemoveAbandonedDrafts(KCDefine::B_DIR_P_WRITABLE());
    engine::scenes::Load(first_scene);
}

// A scene whose manager could not be created takes no touches.
bool IsPlayable() {
    const std::string& scene = engine::scenes::Active()->Name();
    const CSceneManager* oManager = CSceneManager::RootSceneManager();
    return (scene == KCDefine::B_SCENE_N_TITLE || scene == KCDefine::B_SCENE_N_GAME) && oManager &&
           oManager->IsEnabled() && !CIndicatorManager::Inst().IsShow();
}

}  // namespace app
