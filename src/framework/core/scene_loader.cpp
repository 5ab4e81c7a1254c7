/*
 * Changes scenes, either through a plain load or through routines that can wait and report
 * progress. A fade on the root scene comes first when one is wanted, and the load follows in its
 * callback. A load by way of the loading scene parks its target in the static fields of
 * CLoadingSceneManager; that scene then calls back into this loader with the loading scene
 * switched off, which ends the detour after one round. Plain and asynchronous loads both watch for
 * failure and put the old root scene back in service.
 */
#include "framework/core/scene_loader.h"

#include "foundation/callbacks.h"
#include "foundation/values/compare.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/loading_scene_manager.h"

namespace {

void ShowIndicatorIf(bool a_bIsShow) {
    if (a_bIsShow) {
        CIndicatorManager::Inst().Show();
    }
}

}  // namespace

void CSceneLoader::LoadScene(const std::string& a_oName, bool a_bIsShowIndicator, bool a_bIsAni,
                             bool a_bIsUseLoadingScene, float a_fDuration,
                             engine::LoadMode a_eLoadSceneMode) {
    ShowIndicatorIf(a_bIsShowIndicator);
    const STLoadInfo stInfo{a_oName,     a_bIsShowIndicator, a_bIsAni, a_bIsUseLoadingScene,
                            a_fDuration, a_eLoadSceneMode};
    // Captured by value, since the fade can call back after this function has returned.
    AfterFade(stInfo, [stInfo, bIsFade = IsFade(stInfo)] {
        CLoadingSceneManager::SetIsAni(bIsFade);
        DoLoadScene(stInfo);
    });
}

void CSceneLoader::LoadAdditiveScene(const std::string& a_oName, bool a_bIsShowIndicator) {
    // With no fade and no loading scene, the load is asked for before this returns.
    LoadScene(a_oName, a_bIsShowIndicator, false, false, 0, engine::LoadMode::kAdditive);
}

void CSceneLoader::LoadAdditiveScenes(const std::vector<std::string>& a_oNameList, bool a_bIsShowIndicator) {
    for (const std::string& oName : a_oNameList) {
        LoadAdditiveScene(oName, a_bIsShowIndicator);
    }
}

void CSceneLoader::LoadSceneAsync(const std::string& a_oName, OperationCallback a_oCallback, float a_fDelay,
                                  bool a_bIsShowIndicator, bool a_bIsAni, bool a_bIsUseLoadingScene,
                                  float a_fDuration, engine::LoadMode a_eLoadSceneMode) {
    ShowIndicatorIf(a_bIsShowIndicator);
    StartRoutine(DoLoadSceneAsync({a_oName, a_bIsShowIndicator, a_bIsAni, a_bIsUseLoadingScene, a_fDuration,
                                   a_eLoadSceneMode, std::move(a_oCallback)},
                                  a_fDelay));
}

void CSceneLoader::UnloadSceneAsync(const std::string& a_oName, OperationCallback a_oCallback, float a_fDelay,
                                    bool a_bIsShowIndicator) {
    ShowIndicatorIf(a_bIsShowIndicator);
    StartRoutine(DoUnloadSceneAsync(a_oName, std::move(a_oCallback), a_fDelay));
}

void CSceneLoader::AfterFade(const STLoadInfo& a_stInfo, const std::function<void()>& a_oCallback) const {
    if (IsFade(a_stInfo) && CSceneManager::RootSceneManager()) {
        CSceneManager::RootSceneManager()->StartScreenFadeInAni(
            [a_oCallback](engine::Object*) { a_oCallback(); }, a_stInfo.m_fDuration);
    } else {
        a_oCallback();
    }
}

void CSceneLoader::DoLoadScene(const STLoadInfo& a_stInfo) {
    if (a_stInfo.m_bIsUseLoadingScene) {
        SetupLoadingScene(a_stInfo);
    }
    const auto oOperation = engine::scenes::Load(
        a_stInfo.m_bIsUseLoadingScene ? KCDefine::B_SCENE_N_LOADING : a_stInfo.m_oName, a_stInfo.m_eMode);
    // The load is only asked for above; the routine waits for its end to catch a failure.
    Inst().StartRoutine(DoWaitLoadScene(oOperation, a_stInfo.m_fTimeScale));
}

void CSceneLoader::SetupLoadingScene(const STLoadInfo& a_stInfo) {
    CLoadingSceneManager::SetNextSceneName(a_stInfo.m_oName);
    CLoadingSceneManager::SetIsShowIndicator(a_stInfo.m_bIsShowIndicator);
    CLoadingSceneManager::SetLoadSceneMode(a_stInfo.m_eMode);
    // An empty one, as LoadScene leaves it, makes the loading scene choose the plain load.
    CLoadingSceneManager::SetCallback(a_stInfo.m_oCallback);
}

engine::Routine CSceneLoader::DoLoadSceneAsync(STLoadInfo a_stInfo, float a_fDelay) {
    co_await engine::WaitForSeconds(a_fDelay);
    if (a_stInfo.m_bIsUseLoadingScene) {
        CLoadingSceneManager::SetIsAni(a_stInfo.m_bIsAni);
        // The loading scene itself is loaded plainly; the caller's callback hears of the target's
        // load that follows.
        AfterFade(a_stInfo, [a_stInfo] { DoLoadScene(a_stInfo); });
        co_return;
    }

    const auto oOperation = engine::scenes::Load(a_stInfo.m_oName, a_stInfo.m_eMode);
    // Holds the loaded scene back until the fade is over; otherwise it could appear before the
    // screen is covered.
    oOperation->allow_activation = false;
    bool bIsReleased = false;
    // Refers to locals, which live in the routine's frame until the wait below is over.
    const OperationCallback oPoll = [&](const engine::SceneOperation& a_oOperation, bool a_bIsComplete) {
        CFunc::Dispatch(a_stInfo.m_oCallback, a_oOperation, a_bIsComplete);
        // More than one report can come with progress at kReady, so the exchange lets just the
        // first of them start the fade: the flag reads false once, then true.
        if (CAccessExtension::ExIsGreateEquals(a_oOperation.progress, engine::SceneOperation::kReady) &&
            !std::exchange(bIsReleased, true)) {
            AfterFade(a_stInfo, [oOperation] { oOperation->allow_activation = true; });
        }
    };
    co_await CTaskManager::Inst().WaitAsyncOperation(oOperation, oPoll);
    if (oOperation->is_failed) {
        RestoreRootScene(a_stInfo.m_fTimeScale);
    }
}

engine::Routine CSceneLoader::DoWaitLoadScene(std::shared_ptr<engine::SceneOperation> a_oOperation,
                                              float a_fTimeScale) {
    // In real time, since a popup may hold the game's time.
    while (!a_oOperation->is_done) {
        co_await engine::WaitForSeconds(0, engine::TimeBase::kReal);
    }
    if (a_oOperation->is_failed) {
        RestoreRootScene(a_fTimeScale);
    }
}

// What the new scene's start would have done for it: the busy state ends, the time runs as before, and the
// fade is lifted. The caller may have taken the old one off the main loop and the stack for the change.
void CSceneLoader::RestoreRootScene(float a_fTimeScale) {
    // Resets the count, as a single Close would leave the busy state on after two Shows.
    CIndicatorManager::Inst().Close(true);
    engine::clock::SetScale(a_fTimeScale);
    if (CSceneManager* oManager = CSceneManager::RootSceneManager()) {
        oManager->EnterLoopAndStack();
    }
}

// The name and the callback are the routine's own copies, so they last through the delay.
engine::Routine CSceneLoader::DoUnloadSceneAsync(std::string a_oName, OperationCallback a_oCallback,
                                                 float a_fDelay) {
    co_await engine::WaitForSeconds(a_fDelay);
    const auto oOperation = engine::scenes::Unload(a_oName);
    co_await CTaskManager::Inst().WaitAsyncOperation(oOperation, a_oCallback);
}
