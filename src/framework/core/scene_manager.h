// Every scene has one manager, on its object "SceneManager". The active scene is the root scene: only its
// manager is on the main loop and the navigation stack, and only it takes input. The others are sub scenes.
#pragma once

#include <map>
#include <string>

#include "foundation/define/colors.h"
#include "foundation/define/layers.h"
#include "foundation/scene/objects.h"
#include "foundation/scene/scene_records.h"
#include "framework/core/component.h"
#include "framework/core/scene_names.h"
#include "framework/core/scene_roots.h"
#include "platform/base/per_run.h"
#include "platform/scene/scene.h"

class CSceneManager : public CComponent, public CSceneRoots {
public:
    using ObjCallback = std::function<void(engine::Object*)>;
    // (target, key, colour, duration)
    using AniCreator =
        std::function<engine::Tween(engine::Object*, const std::string&, engine::Color, float)>;

    // How far the boot chain has come. IsAwake holds from the first manager's creation to the chain's end.
    static bool IsInit() { return App().m_bIsInit; }
    static void SetIsInit(bool a_bIsInit) { App().m_bIsInit = a_bIsInit; }
    static bool IsSetup() { return App().m_bIsSetup; }
    static void SetIsSetup(bool a_bIsSetup) { App().m_bIsSetup = a_bIsSetup; }
    static bool IsLateSetup() { return App().m_bIsLateSetup; }
    static void SetIsLateSetup(bool a_bIsLateSetup) { App().m_bIsLateSetup = a_bIsLateSetup; }
    static bool IsAwake() { return App().m_bIsAwake; }
    static void SetIsAwake(bool a_bIsAwake) { App().m_bIsAwake = a_bIsAwake; }
    static bool IsAppQuit() { return App().m_bIsAppQuit; }
    static void SetIsAppQuit(bool a_bIsAppQuit) { App().m_bIsAppQuit = a_bIsAppQuit; }
    static bool IsAppInit() { return App().m_bIsInit && App().m_bIsSetup && App().m_bIsLateSetup; }
    static bool IsAppRunning() { return App().m_bIsInit && !App().m_bIsAppQuit; }

    static const std::string& AwakeSceneName() { return App().m_oAwakeSceneName; }
    static void SetAwakeSceneName(std::string a_oName) { App().m_oAwakeSceneName = std::move(a_oName); }
    static CSceneManager* RootSceneManager() { return App().m_oRootSceneManager; }
    static void SetRootSceneManager(CSceneManager* a_oManager) { App().m_oRootSceneManager = a_oManager; }
    static engine::Scene* RootScene() { return engine::scenes::Active(); }
    static const std::string& RootSceneName() { return RootScene()->Name(); }
    static bool IsExistsMainCamera() { return engine::Camera::Main() && MainCamera(); }

    // The live manager of that scene, root or sub, or null.
    template <class T>
    static T* GetSubSceneManager(const std::string& a_oKey) {
        const auto oEntry = App().m_oSubSceneManagerDict.find(a_oKey);
        return oEntry == App().m_oSubSceneManagerDict.end() ? nullptr
                                                            : dynamic_cast<T*>(oEntry->second.Get());
    }

    static void QuitApp();
    // Refuses a scene of the game, as it loads, whose object "SceneManager" or its manager is missing, or
    // the event system under "UIsRoot", or a named root that the set-up places and the screens fill: nothing
    // would lead on from it, or a screen would look in vain. For `engine::scenes::SetCheck`.
    static void RequireParts(const engine::Scene& a_oScene);

    virtual std::string SceneName() const = 0;
    bool IsRootScene() const { return GetObject()->GetScene() == RootScene(); }

    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnTeardown() override;
    void OnAppQuit() override;

    // A touch responder is a layer over the whole screen that swallows touches, kept under a key. Showing a
    // key that is shown, or closing one that is not, does nothing and calls nothing back.
    static void ShowTouchResponder(engine::Object* a_oParent, const std::string& a_oKey,
                                   engine::Color a_stColor, const ObjCallback& a_oCallback = {},
                                   bool a_bIsEnableNavStack = false, float a_fDuration = 0,
                                   const AniCreator& a_oAniCreator = {});
    static void CloseTouchResponder(const std::string& a_oKey, engine::Color a_stColor,
                                    const ObjCallback& a_oCallback = {}, float a_fDuration = 0,
                                    const AniCreator& a_oAniCreator = {});
    static engine::Object* GetTouchResponder(const std::string& a_oKey);

    void StartScreenFadeInAni(const ObjCallback& a_oCallback, float a_fDuration);
    void StartScreenFadeOutAni(float a_fDuration);
    // The root scene takes the player's input: it joins the main loop and the navigation stack, and the
    // screen fade is lifted. Its set-up does this, and so does a change of scene that fails, which leaves it
    // standing.
    void EnterLoopAndStack();

    // A key that is taken keeps its pool.
    void AddObjsPool(const std::string& a_oKey, engine::ObjectPool a_oObjsPool);
    void AddObjsPool(const std::string& a_oKey, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent);
    engine::ObjectPool* GetObjsPool(const std::string& a_oKey);
    void RemoveObjsPool(const std::string& a_oKey, bool a_bIsDestroy = false);
    // The pool must exist.
    engine::Object* SpawnObj(const std::string& a_oKey, const std::string& a_oName,
                             engine::Vec3 a_stPos = {});
    engine::Object* SpawnObj(const std::string& a_oKey, const std::string& a_oName, engine::Vec3 a_stScale,
                             engine::Vec3 a_stAngle, engine::Vec3 a_stPos);
    template <class T, std::same_as<engine::Vec3>... TPlacement>
    T* SpawnObj(const std::string& a_oKey, const std::string& a_oName, TPlacement... a_stPlacement) {
        return SpawnObj(a_oKey, a_oName, a_stPlacement...)->template GetInChildren<T>();
    }
    void DespawnObj(const std::string& a_oKey, engine::Object* a_oObj, bool a_bIsDestroy = false);

protected:
    virtual bool IsRealtimeFadeInAni() const { return false; }
    virtual bool IsRealtimeFadeOutAni() const { return false; }
    virtual float PlaneDistance() const { return 5; }
    virtual float FadeOutAniDuration() const { return KCDefine::B_DURATION_SCREEN_FADE; }
    virtual float UIsCameraDepth() const { return 50; }
    virtual float MainCameraDepth() const { return -50; }
    virtual engine::Color ClearColor() const { return KCDefine::U_COLOR_CAMERA_BG; }
    virtual engine::Color ScreenFadeInColor() const { return KCDefine::U_COLOR_SCREEN_FADE_IN; }
    virtual engine::Color ScreenFadeOutColor() const { return KCDefine::U_COLOR_SCREEN_FADE_OUT; }
    virtual STSortingOrderInfo UIsCanvasSortingOrderInfo() const { return KCDefine::U_SORTING_OI_UIS_CANVAS; }
    virtual STSortingOrderInfo ObjsCanvasSortingOrderInfo() const {
        return KCDefine::U_SORTING_OI_OBJS_CANVAS;
    }
    // Whether the black bars leave what lies above and below, or beside, the reference area uncovered.
    virtual bool IsIgnoreBlindV() const { return true; }
    virtual bool IsIgnoreBlindH() const { return false; }

    virtual engine::Tween CreateScreenFadeInAni(engine::Object* a_oTarget, const std::string& a_oKey,
                                                engine::Color a_stColor, float a_fDuration);
    virtual engine::Tween CreateScreenFadeOutAni(engine::Object* a_oTarget, const std::string& a_oKey,
                                                 engine::Color a_stColor, float a_fDuration);

    virtual void SetupScene();
    virtual void SetupRootScene();
    virtual void SetupSubScene();
    virtual void SetupLights();
    virtual void SetupDefObjs();
    // Measures the canvas and the safe area, for every scene from here on.
    virtual void SetupOffsets();
    virtual void SetupRootObjs();
    virtual void SetupCanvas(engine::Canvas* a_oCanvas);
    virtual void SetupCamera();
    virtual void SetupUIsCamera(engine::Camera* a_oCamera, bool a_bIsResetPos);
    virtual void SetupMainCamera(engine::Camera* a_oCamera, bool a_bIsResetPos);

private:
    static void RequireRoots(const engine::Scene& a_oScene);
    void WakeApp();
    void LeaveLoopAndStack();
    void SetupCameraRoles();
    void SetupCanvasSorting();
    void SetupBlindImgs(engine::Object* a_oBlindUIs);
    static void KillScreenFadeAni();

    // The app's flags and registries. They last for one run of the app, as a process's statics would.
    struct STAppState {
        bool m_bIsInit = false;
        bool m_bIsSetup = false;
        bool m_bIsLateSetup = false;
        bool m_bIsAwake = false;
        bool m_bIsAppQuit = false;
        std::string m_oAwakeSceneName;
        engine::Handle<CSceneManager> m_oRootSceneManager;
        std::map<std::string, engine::Handle<CSceneManager>> m_oSubSceneManagerDict;
        std::map<std::string, STSequenceInfo> m_oSequenceInfoDict;
    };
    static STAppState& App() { return engine::PerRun<STAppState>(); }

    bool m_bIsSetupTransforms = false;
    std::map<std::string, engine::ObjectPool> m_oObjsPoolDict;
};
