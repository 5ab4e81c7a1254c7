// A scene manager's life, and the set-up that tells a root scene from a sub scene.
#include "framework/core/scene_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/define/resources.h"
#include "foundation/define/screen.h"
#include "foundation/scene/components.h"
#include "foundation/scene/deferred_calls.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/schedule_manager.h"
#include "framework/data/snd_manager.h"
#include "platform/assets/required.h"
#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/render/light.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

namespace {

// Runs a scene manager's life from creation to teardown, along with the steps that wake and quit
// the app. OnCreate wakes the app if no manager has done so yet, then calls SetupScene, which
// finds the named roots first because the light, camera and canvas steps work on them. A root
// scene then joins the main loop and the navigation stack; a sub scene has its input and listening
// components switched off instead. The managers share the flags, the root manager and the
// dictionary of managers by scene name in App(), and OnTeardown takes this manager out of them
// again.
constexpr int BOOT_FRAME_RATE = 60;

// The comma fold calls the lambda once for each type in T, in the order given, so one call can
// switch several kinds of component. A type with no match under the root is passed over.
template <class... T>
void EnableAll(const engine::Object* a_oRoot, bool a_bIsEnable) {
    const auto oEnable = [&](const auto& a_oComponentList) {
        for (engine::Component* oComponent : a_oComponentList) {
            oComponent->SetEnabled(a_bIsEnable);
        }
    };
    (oEnable(a_oRoot->GetAllInChildren<T>(engine::Search::kAll)), ...);
}

// "Scenes/02.TitleScene.json (from Prefabs/Global/G_SceneFrame.json)": the files that a scene's roots came
// from, one of which may have lost a root.
std::string RootSources(const engine::Scene& a_oScene) {
    // A vector with a linear search keeps the order in which the sources first appear, which a set
    // would lose: roots from A, B and A give "A, B".
    std::vector<std::string> oSources;
    for (const engine::Object* oRoot : a_oScene.Roots()) {
        if (std::ranges::find(oSources, oRoot->Source()) == oSources.end()) {
            oSources.push_back(oRoot->Source());
        }
    }
    return fmt::format("{}", fmt::join(oSources, ", "));
}

}  // namespace

// The quit flag goes up first, so IsAppRunning() is already false while the two managers are
// reset, and an OnUpdate that still comes returns at once.
void CSceneManager::QuitApp() {
    App().m_bIsAppQuit = true;
    engine::clock::SetScale(0);
    CScheduleManager::Inst().Reset();
    CNavStackManager::Inst().Reset();
    engine::device::Quit();
}

void CSceneManager::RequireParts(const engine::Scene& a_oScene) {
    const auto& oNames = KCDefine::B_SCENE_N_ALL;
    // A scene whose name is not in the game's own list passes unchecked, so a new scene gets these
    // checks only once its name is in B_SCENE_N_ALL.
    if (std::find(oNames.begin(), oNames.end(), a_oScene.Name()) == oNames.end()) {
        return;
    }
    const engine::Object* oObj = CExtension::ExFindChild(&a_oScene, "SceneManager");
    if (!oObj) {
        throw engine::Error("SceneManager is missing");
    }
    if (!CExtension::ExGetComponent<CSceneManager>(oObj)) {
        throw engine::Error("the scene manager on SceneManager is missing");
    }
    // Without it the scene would take no touch.
    const engine::Object* oUIsRoot = CExtension::ExFindChild(&a_oScene, "UIsRoot");
    if (!oUIsRoot) {
        throw engine::Error("UIsRoot is missing");
    }
    engine::RequireComponent<engine::EventSystem>(*oUIsRoot);
    RequireRoots(a_oScene);
}

// The roots that the set-up places and the screens fill. Only the cameras, the light, the objects canvas and
// "TestUIs" may be left out.
void CSceneManager::RequireRoots(const engine::Scene& a_oScene) {
    static constexpr const char* ROOT_NAMES[] = {"Canvas",  "UIs",      "PivotUIs", "AnchorUIs", "UpUIs",
                                                 "DownUIs", "LeftUIs",  "RightUIs", "PopupUIs",  "TopmostUIs",
                                                 "Base",    "ObjsRoot", "Objs",     "PivotObjs", "AnchorObjs",
                                                 "UpObjs",  "DownObjs", "LeftObjs", "RightObjs"};
    // Each name here must also stand in ROOT_NAMES: the second loop uses the object it finds
    // without a null check, relying on the first loop having thrown if it was absent.
    static constexpr const char* CANVAS_NAMES[] = {"Canvas", "PopupUIs", "TopmostUIs"};
    for (const char* oName : ROOT_NAMES) {
        if (!CExtension::ExFindChild(&a_oScene, oName)) {
            throw engine::Error(std::string(oName) + " is missing; the roots came from " +
                                RootSources(a_oScene));
        }
    }
    for (const char* oName : CANVAS_NAMES) {
        const engine::Object* oObj = CExtension::ExFindChild(&a_oScene, oName);
        engine::Require(oObj->Get<engine::Canvas>(), *oObj, "Canvas");
    }
}

void CSceneManager::OnCreate() {
    SetIsIgnoreNavStackEvent(true);
    // Either flag is enough to skip the waking: IsAwake covers managers created while the boot
    // chain runs, IsInit those created after it. It comes before SetupScene, so the awake scene's
    // name is known during the set-up.
    if (!App().m_bIsInit && !App().m_bIsAwake) {
        WakeApp();
    }
    SetupScene();
}

void CSceneManager::WakeApp() {
    App().m_bIsAwake = true;
    App().m_oAwakeSceneName = RootSceneName();
    engine::device::Requests().never_sleep = true;
    engine::clock::SetTargetFrameRate(BOOT_FRAME_RATE);

    // A scene that was opened directly goes through the boot chain first, which then returns to it.
    if (App().m_oAwakeSceneName != KCDefine::B_SCENE_N_INIT) {
        // The load is handed over as a late call because WakeApp runs inside OnCreate, ahead of
        // SetupScene. That set-up may put this manager on the loop and the stack, so the callback
        // takes it off both before the boot scene is loaded.
        const auto oBoot = [this](engine::Component*) {
            LeaveLoopAndStack();
            CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_INIT, false, false);
        };
        CExtension::ExLateCallFunc(this, oBoot, KCDefine::B_DELAY_BOOT_STAGE);
    }
}

void CSceneManager::OnBegin() {
    CIndicatorManager::Inst().Close(true);
}

void CSceneManager::OnUpdate(float) {
    if (!IsAppRunning()) {
        return;
    }
    // Back is passed on by the root scene's manager alone, so several loaded scenes do not each
    // send the event, and not before the three boot flags are set.
    if (engine::input::BackKeyDown() && IsRootScene() && IsAppInit()) {
        CSndManager::Inst().PlayFXSnd(KCDefine::U_SND_P_G_TOUCH_END);
        CNavStackManager::Inst().SendNavStackEvent(ENavStackEvent::BACK_KEY_DOWN);
    }
    // The exchange yields the old value and sets the flag, so the layout runs once, in the first
    // update that gets past the running check. The loop walks a copy of the root list, which keeps
    // it valid if the layout changes the scene's roots.
    if (!std::exchange(m_bIsSetupTransforms, true)) {
        for (engine::Object* oRoot : std::vector(GetObject()->GetScene()->Roots())) {
            engine::LayOutNow(oRoot);
        }
    }
}

void CSceneManager::OnTeardown() {
    CComponent::OnTeardown();
    // With the boot over and the app quitting (awake false, init true, quit true) nothing below
    // runs. During the boot chain awake is true, so the clean-up runs although IsAppRunning() may
    // still be false.
    if (!App().m_bIsAwake && !IsAppRunning()) {
        return;
    }
    engine::assets::UnloadUnused();
    if (IsRootScene()) {
        LeaveLoopAndStack();
        KillScreenFadeAni();
    }
    App().m_oSubSceneManagerDict.erase(SceneName());
}

// Raises the same flag as QuitApp, so a quit that did not come through QuitApp also makes
// IsAppRunning() false.
void CSceneManager::OnAppQuit() {
    engine::tween::KillAll();
    App().m_bIsAppQuit = true;
}

void CSceneManager::EnterLoopAndStack() {
    CScheduleManager::Inst().AddComponent(this);
    CNavStackManager::Inst().AddComponent(this);
    // Closes the fade layer that an earlier fade-in left up. With no such layer it does nothing,
    // so the first scene can call it too.
    StartScreenFadeOutAni(FadeOutAniDuration());
}

void CSceneManager::LeaveLoopAndStack() {
    CScheduleManager::Inst().RemoveComponent(this);
    CNavStackManager::Inst().RemoveComponent(this);
}

void CSceneManager::SetupScene() {
    SetupLights();
    SetupDefObjs();
    IsRootScene() ? SetupRootScene() : SetupSubScene();
    if (m_oSubTestUIs) {
        m_oSubTestUIs->SetActive(false);
    }
    // These two stay after the branch, since SetupSubScene replaces the sub roots. Until then the
    // sub roots of a sub scene are copies of the root scene's, and the root scene's cameras and
    // canvases would be changed.
    SetupCameraRoles();
    SetupCanvasSorting();
}

void CSceneManager::SetupDefObjs() {
    // A name that is already registered keeps its first manager. The name is also the key that
    // OnTeardown erases.
    App().m_oSubSceneManagerDict.try_emplace(SceneName(), this);
    // Looked up in the active scene and not set to this, so a sub scene's manager also stores the
    // root scene's manager here.
    App().m_oRootSceneManager = CExtension::ExFindComponent<CSceneManager>(RootScene(), "SceneManager");
    if (!App().m_oRootSceneManager) {
        throw engine::Error("the scene \"" + RootSceneName() +
                            "\" has no manager on an object \"SceneManager\"");
    }
    m_stRoots = STSceneRoots::Find(RootScene());
    if (EventSystem()) {
        m_stRoots.m_oBaseInputModule =
            CExtension::ExAddComponent<engine::InputModule>(EventSystem()->GetObject());
    }
    // For a root scene both sets are the same, including the input module just added. A sub scene
    // overwrites this copy in SetupSubScene.
    m_stSubRoots = m_stRoots;
    m_oSubTestUIs = CExtension::ExFindChild(GetObject()->GetScene(), "TestUIs");
}

void CSceneManager::SetupRootScene() {
    SetupCamera();
    SetupRootObjs();
    CExtension::ExSetEnable(EventSystem(), true);
    CExtension::ExSetEnable(BaseInputModule(), true);

    // The agreement scene's set-up stops short of this step, so neither its input nor the lifting
    // of the fade starts here.
    if (IsRootScene() && SceneName() != KCDefine::B_SCENE_N_AGREE) {
        EnterLoopAndStack();
    }
    for (const engine::Object* oOverlay :
         {ScreenBlindUIs(), ScreenPopupUIs(), ScreenTopmostUIs(), ScreenAbsUIs()}) {
        // An overlay that is absent yields a null canvas, which SetupCanvas ignores.
        SetupCanvas(oOverlay ? oOverlay->GetInParents<engine::Canvas>() : nullptr);
    }
}

void CSceneManager::SetupSubScene() {
    // Must come before SetupCamera and SetupRootObjs, which place whatever the sub roots point to.
    m_stSubRoots = STSceneRoots::Find(GetObject()->GetScene());
    SetupCamera();
    SetupRootObjs();
    for (const engine::Object* oRoot : GetObject()->GetScene()->Roots()) {
        // IsRootScene() is false for a sub scene, so this switches the components off and leaves
        // touch and hearing to the root scene.
        EnableAll<engine::EventSystem, engine::InputModule, engine::AudioListener>(oRoot, IsRootScene());
    }
}

void CSceneManager::SetupLights() {
    for (const engine::Object* oRoot : GetObject()->GetScene()->Roots()) {
        for (engine::Light* oLight : oRoot->GetAllInChildren<engine::Light>(engine::Search::kAll)) {
            engine::Object* oObj = oLight->GetObject();
            const bool bIsMainLight = oObj->Name() == "Directional Light";
            oLight->shadows = engine::Light::Shadows::kHard;
            // Both the name and the kind must match before the light is placed. With the default
            // plane distance of 5 it goes to z = -5.
            if (bIsMainLight && oLight->is_directional) {
                oObj->GetTransform().SetLocalScale(engine::Vec3(1));
                oObj->GetTransform().SetLocalAngles(KCDefine::U_ANGLE_MAIN_LIGHT);
                oObj->GetTransform().SetLocalPosition({0, 0, -PlaneDistance()});
            }
            // A main light shines in the root scene alone, so that scenes loaded together are not
            // lit by several of them. Lights with other names are switched on in either kind of
            // scene.
            oObj->SetActive(!bIsMainLight || IsRootScene());
        }
    }
}
