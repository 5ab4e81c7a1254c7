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
    AfterFade(stInfo, [stInfo, bIsFade = IsFade(stInfo)] {
        CLoadingSceneManager::SetIsAni(bIsFade);
        DoLoadScene(stInfo);
    });
}

void CSceneLoader::LoadAdditiveScene(const std::string& a_oName, bool a_bIsShowIndicator) {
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
    engine::scenes::Load(a_stInfo.m_bIsUseLoadingScene ? KCDefine::B_SCENE_N_LOADING : a_stInfo.m_oName,
                         a_stInfo.m_eMode);
}

void CSceneLoader::SetupLoadingScene(const STLoadInfo& a_stInfo) {
    CLoadingSceneManager::SetNextSceneName(a_stInfo.m_oName);
    CLoadingSceneManager::SetIsShowIndicator(a_stInfo.m_bIsShowIndicator);
    CLoadingSceneManager::SetLoadSceneMode(a_stInfo.m_eMode);
    CLoadingSceneManager::SetCallback(a_stInfo.m_oCallback);
}

engine::Routine CSceneLoader::DoLoadSceneAsync(STLoadInfo a_stInfo, float a_fDelay) {
    co_await engine::WaitForSeconds(a_fDelay);
    if (a_stInfo.m_bIsUseLoadingScene) {
        CLoadingSceneManager::SetIsAni(a_stInfo.m_bIsAni);
        AfterFade(a_stInfo, [a_stInfo] { DoLoadScene(a_stInfo); });
        co_return;
    }

    const auto oOperation = engine::scenes::Load(a_stInfo.m_oName, a_stInfo.m_eMode);
    oOperation->allow_activation = false;
    bool bIsReleased = false;
    const OperationCallback oPoll = [&](const engine::SceneOperation& a_oOperation, bool a_bIsComplete) {
        CFunc::Dispatch(a_stInfo.m_oCallback, a_oOperation, a_bIsComplete);
        if (CAccessExtension::ExIsGreateEquals(a_oOperation.progress, engine::SceneOperation::kReady) &&
            !std::exchange(bIsReleased, true)) {
            AfterFade(a_stInfo, [oOperation] { oOperation->allow_activation = true; });
        }
    };
    co_await CTaskManager::Inst().WaitAsyncOperation(oOperation, oPoll);
}

engine::Routine CSceneLoader::DoUnloadSceneAsync(std::string a_oName, OperationCallback a_oCallback,
                                                 float a_fDelay) {
    co_await engine::WaitForSeconds(a_fDelay);
    const auto oOperation = engine::scenes::Unload(a_oName);
    co_await CTaskManager::Inst().WaitAsyncOperation(oOperation, a_oCallback);
}
