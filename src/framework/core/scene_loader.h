/*
 * Declares the loader's public calls and the record that carries one request through fades and
 * waits. A load takes one of two paths: the plain one goes through DoLoadScene, the asynchronous
 * one through a routine that also serves the delay and the callback. Additive loads are the plain
 * path with fixed arguments. The busy indicator is shown at the call, ahead of the delay and the
 * fade.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/scene_names.h"
#include "framework/core/singleton.h"
#include "framework/core/task_manager.h"
#include "platform/scene/scene.h"

// The one place where scenes are changed. A load with a fade is dropped while another fade is under way. A
// load that fails leaves the old scenes standing, and the root scene takes the player's input again.
class CSceneLoader : public CSingleton<CSceneLoader> {
public:
    using OperationCallback = CTaskManager::OperationCallback;

    void LoadScene(const std::string& a_oName, bool a_bIsShowIndicator = false, bool a_bIsAni = true,
                   bool a_bIsUseLoadingScene = false, float a_fDuration = KCDefine::B_DURATION_SCREEN_FADE,
                   engine::LoadMode a_eLoadSceneMode = engine::LoadMode::kSingle);
    void LoadAdditiveScene(const std::string& a_oName, bool a_bIsShowIndicator = false);
    void LoadAdditiveScenes(const std::vector<std::string>& a_oNameList, bool a_bIsShowIndicator = false);

    void LoadSceneAsync(const std::string& a_oName, OperationCallback a_oCallback, float a_fDelay = 0,
                        bool a_bIsShowIndicator = false, bool a_bIsAni = true,
                        bool a_bIsUseLoadingScene = false,
                        float a_fDuration = KCDefine::B_DURATION_SCREEN_FADE,
                        engine::LoadMode a_eLoadSceneMode = engine::LoadMode::kSingle);
    void UnloadSceneAsync(const std::string& a_oName, OperationCallback a_oCallback = {}, float a_fDelay = 0,
                          bool a_bIsShowIndicator = false);

private:
    // Copied into callbacks and routines, so a request does not depend on its caller's arguments.
    struct STLoadInfo {
        std::string m_oName;
        bool m_bIsShowIndicator;
        bool m_bIsAni;
        bool m_bIsUseLoadingScene;
        float m_fDuration;
        engine::LoadMode m_eMode;
        OperationCallback m_oCallback;
        // As it was when the load was asked for.
        float m_fTimeScale = engine::clock::Scale();
    };

    // Both must agree: the request asks for the fade, and IsIgnoreAni on the loader overrides it.
    bool IsFade(const STLoadInfo& a_stInfo) const { return a_stInfo.m_bIsAni && !IsIgnoreAni(); }
    // Runs the callback before returning when there is no fade or no root scene; otherwise it is
    // left to the fade.
    void AfterFade(const STLoadInfo& a_stInfo, const std::function<void()>& a_oCallback) const;
    static void DoLoadScene(const STLoadInfo& a_stInfo);
    static void SetupLoadingScene(const STLoadInfo& a_stInfo);
    static engine::Routine DoWaitLoadScene(std::shared_ptr<engine::SceneOperation> a_oOperation,
                                           float a_fTimeScale);
    // Takes the time scale from the request, since the current one may have changed by the time
    // the load fails.
    static void RestoreRootScene(float a_fTimeScale);
    engine::Routine DoLoadSceneAsync(STLoadInfo a_stInfo, float a_fDelay);
    static engine::Routine DoUnloadSceneAsync(std::string a_oName, OperationCallback a_oCallback,
                                              float a_fDelay);
};
