/*
 * Carries a load's settings across the scene change and declares the manager that acts on them.
 * The settings are static, so they can be set before the loading scene exists and outlast it. They
 * keep their values until a setter changes them, so a load by way of this scene must set each of
 * them first; a stale callback would make a plain load asynchronous.
 */
#pragma once

#include "framework/core/scene_manager.h"
#include "framework/core/task_manager.h"

// The scene that a load may go by way of. The loader leaves it what to load next.
class CLoadingSceneManager : public CSceneManager {
public:
    using OperationCallback = CTaskManager::OperationCallback;

    static bool IsAni() { return m_bIsAni; }
    static void SetIsAni(bool a_bIsAni) { m_bIsAni = a_bIsAni; }
    static bool IsShowIndicator() { return m_bIsShowIndicator; }
    static void SetIsShowIndicator(bool a_bIsShow) { m_bIsShowIndicator = a_bIsShow; }
    static const std::string& NextSceneName() { return m_oNextSceneName; }
    static void SetNextSceneName(std::string a_oName) { m_oNextSceneName = std::move(a_oName); }
    static engine::LoadMode LoadSceneMode() { return m_eLoadSceneMode; }
    static void SetLoadSceneMode(engine::LoadMode a_eMode) { m_eLoadSceneMode = a_eMode; }
    static void SetCallback(OperationCallback a_oCallback) { m_oCallback = std::move(a_oCallback); }

    std::string SceneName() const override { return KCDefine::B_SCENE_N_LOADING; }
    void OnBegin() override;

protected:
    // Passed on as the fade duration of the next load.
    virtual float FadeInAniDuration() const { return KCDefine::B_DURATION_SCREEN_FADE; }
    // Hears each report while this manager lives, before the stored callback does.
    virtual void OnLoadSceneAsync(const engine::SceneOperation& a_oOperation, bool a_bIsComplete) = 0;

private:
    // Static, because a single load ends the loading scene before it completes.
    static void OnChangeLoadingState(engine::Handle<CLoadingSceneManager> a_oManager,
                                     const engine::SceneOperation& a_oOperation, bool a_bIsComplete);
    static void UnloadIfAdditive();

    static inline bool m_bIsAni = false;
    static inline bool m_bIsShowIndicator = false;
    static inline std::string m_oNextSceneName;
    static inline engine::LoadMode m_eLoadSceneMode = engine::LoadMode::kSingle;
    // Empty selects a plain load, set selects an asynchronous one.
    static inline OperationCallback m_oCallback;
};
