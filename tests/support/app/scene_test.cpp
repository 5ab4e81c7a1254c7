/*
 * Sets up by hand what scenes expect to find, so that a test can start in a small scene without
 * the boot chain. The constructor registers the manager, loads the strings, sets the flags and
 * hands over the overlays before it loads the scene. The helpers then add scenes, put objects
 * under the UI root and read texts.
 */
#include "support/app/scene_test.h"

#include "app/start.h"
#include "foundation/define/resources.h"
#include "foundation/define/templates.h"
#include "foundation/scene/widgets.h"
#include "framework/data/tables/str_table.h"
#include "platform/assets/component_types.h"
#include "platform/base/error.h"

namespace test {
namespace {

// The overlay outlives scene loads, of which the constructor alone makes two. What is returned is
// its first child, not the overlay itself, so the prefab needs at least one.
engine::Object* MakeOverlay(const char* name, const char* path, int order) {
    engine::Object* overlay = CFactory::CreateCloneObj(name, path, nullptr);
    engine::KeepAcrossScenes(overlay);
    CFunc::SetupScreenUIs(overlay, order);
    return overlay->Children().front();
}

}  // namespace

SceneTest::SceneTest(engine::Int2 screen) : EngineTest(screen) {
    app::Install();
    // The scene names its manager by this string, so the type has to be known before the first
    // load.
    engine::RegisterComponent<CTestSceneManager>("CTestSceneManager");
    CStrTable::Inst().LoadStrsFromRes(KCDefine::U_TABLE_P_G_COMMON_STR);

    CSceneManager::SetIsInit(true);
    CSceneManager::SetIsSetup(true);
    CSceneManager::SetIsLateSetup(true);
    CSceneManager::SetScreenPopupUIs(MakeOverlay("PopupOverlay", KCDefine::SS_OBJ_P_SCREEN_POPUP_UIS, 0));
    CSceneManager::SetScreenTopmostUIs(
        MakeOverlay("TopmostOverlay", KCDefine::SS_OBJ_P_SCREEN_TOPMOST_UIS, 1));
    CSceneManager::SetScreenAbsUIs(MakeOverlay("AbsOverlay", KCDefine::SS_OBJ_P_SCREEN_ABS_UIS, 2));

    // The first load measures the canvas, as the splash does; the second is laid out by those measures.
    AddScene(kSceneName);
    engine::scenes::Load(kSceneName);
    RunFrames();
    CSceneManager::GetSubSceneManager<CTestSceneManager>(kSceneName)->SetupOffsets();
    engine::scenes::Load(kSceneName);
    RunFrames(2);
}

void SceneTest::AddScene(const std::string& name, const std::string& manager) {
    // For the name Shop and the manager CShop this makes Scenes/Shop.json, in which the
    // SceneManager object of the frame gets a CShop component with no fields set. Both strings go
    // into the JSON as they are, so they must not contain quotes.
    AddAsset("Scenes/" + name + ".json", R"({"template": "Prefabs/Global/G_SceneFrame", "overrides": {
        "SceneManager": {"components": {")" + manager +
                                             R"(": {}}}}})");
}

engine::Object* SceneTest::BuildUI(std::string_view description) {
    engine::Object* object = Build(description);
    object->SetParent(CSceneManager::UIs());
    return object;
}

std::string SceneTest::TextOf(std::string_view path) {
    const auto* text = CExtension::ExGetComponent<engine::Text>(Find(path));
    if (!text) {
        // The error carries the path, so a failing test shows which text it looked for.
        throw engine::Error("there is no text at " + std::string(path));
    }
    return text->GetText();
}

}  // namespace test
