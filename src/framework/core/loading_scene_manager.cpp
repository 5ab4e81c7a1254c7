/*
 * Starts the load that the static fields describe as soon as the loading scene begins. With a
 * callback the load is asynchronous and its progress goes to this manager and the callback;
 * without one it is a plain load. In additive mode the loading scene then has itself unloaded.
 */
#include "framework/core/loading_scene_manager.h"

#include "framework/core/indicator_manager.h"
#include "framework/core/scene_loader.h"

void CLoadingSceneManager::OnBegin() {
    CSceneManager::OnBegin();
    if (IsRootScene() && m_bIsShowIndicator) {
        CIndicatorManager::Inst().Show();
    }
    if (m_oCallback) {
        CSceneLoader::Inst().LoadSceneAsync(
            m_oNextSceneName,
            std::bind_front(OnChangeLoadingState, engine::Handle<CLoadingSceneManager>(this)), 0, false,
            m_bIsAni, false, FadeInAniDuration(), m_eLoadSceneMode);
    } else {
        CSceneLoader::Inst().LoadScene(m_oNextSceneName, false, m_bIsAni, false, FadeInAniDuration(),
                                       m_eLoadSceneMode);
        UnloadIfAdditive();
    }
}

void CLoadingSceneManager::OnChangeLoadingState(engine::Handle<CLoadingSceneManager> a_oManager,
                                                const engine::SceneOperation& a_oOperation,
                                                bool a_bIsComplete) {
    // Empty once a single load has taken this scene away; the callback below still gets its
    // report.
    if (a_oManager) {
        a_oManager->OnLoadSceneAsync(a_oOperation, a_bIsComplete);
    }
    // A copy, since the callback may ask for another load and so replace the field while it runs.
    if (const OperationCallback oCallback = m_oCallback) {
        oCallback(a_oOperation, a_bIsComplete);
    }
    if (a_bIsComplete) {
        UnloadIfAdditive();
    }
}

void CLoadingSceneManager::UnloadIfAdditive() {
    // A single load replaces the loading scene by itself.
    if (m_eLoadSceneMode == engine::LoadMode::kAdditive) {
        CSceneLoader::Inst().UnloadSceneAsync(KCDefine::B_SCENE_N_LOADING);
    }
}
