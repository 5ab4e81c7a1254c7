// How a level ends, cleared or out of time, and where the player goes from there.
#include <algorithm>
#include <random>

#include "foundation/scene/placement.h"
#include "foundation/values/compare.h"
#include "framework/core/scene_loader.h"
#include "framework/data/snd_manager.h"
#include "game/core/records/define/play_scene.h"
#include "game/core/records/define/resources.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/animations.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/play/continue_popup.h"
#include "game/screens/play/result_popup.h"
#include "game/screens/play/sub_game_scene_manager.h"

namespace {

const char* RandomPraise() {
    // Static, so it is seeded once and goes on through its sequence with later calls.
    static std::mt19937 oRandom(engine::clock::Now().time_since_epoch().count());
    // The distribution includes both of its ends, hence the size less one. The list needs at least
    // one entry, or the unsigned subtraction would wrap round.
    return KDefine::GS_STR_CLEARS[std::uniform_int_distribution<std::size_t>(
        0, KDefine::GS_STR_CLEARS.size() - 1)(oRandom)];
}

// The star is for as few moves as there are colours, and once earned it stays.
void RecordClear(const CLevelInfo& a_oLevelInfo, int a_nMoveTimes) {
    CGameInfoStorage& oStorage = CGameInfoStorage::Inst();
    const auto [nID, nStageID, nChapterID] = a_oLevelInfo.m_stIDInfo;
    auto oClearInfo = oStorage.TryGetClearInfo(nID, nStageID, nChapterID);
    // A first clear starts with this run's moves as its best, so that the minimum below has a real
    // figure to compare with.
    if (!oClearInfo) {
        oClearInfo = Factory::MakeClearInfo(nID, nStageID, nChapterID);
        oClearInfo->SetBestScore(a_nMoveTimes);
        oStorage.AddClearInfo(oClearInfo);
    }
    const int nNumTargets = static_cast<int>(a_oLevelInfo.NumTargets());
    // The best only falls, and stops at the number of colours. With 5 colours and a best of 7, a
    // run of 6 moves gives 6 and no star, and a run of 5 gives 5 and the star. A later run of 9
    // leaves the best at 5, so the star holds.
    oClearInfo->SetBestScore(std::max(std::min(oClearInfo->BestScore(), a_nMoveTimes), nNumTargets));
    oClearInfo->SetNumStars(oClearInfo->BestScore() <= nNumTargets ? 1 : 0);
}

// Whether an interstitial showed or not.
void LoadSceneAfterAds(const char* a_oName) {
    // The name is captured as a bare pointer and may be read after this call has returned, so pass
    // a constant that outlives the ad, as the callers here do.
    Func::ShowFullscreenAds([a_oName](CAdsManager*, bool) { CSceneLoader::Inst().LoadScene(a_oName); });
}

}  // namespace

void CSubGameSceneManager::SetupClearUIs() {
    CExtension::ExSetText(
        CExtension::ExFindComponent<engine::Text>(m_oClearUIs, KDefine::GS_OBJ_N_C_UIS_CLEAR_TEXT),
        RandomPraise());
    // The image starts with no height. OnClearLevel later plays the tween animations found under
    // these UIs.
    CExtension::ExSetScaleY(CExtension::ExFindChild(m_oClearUIs, KDefine::GS_OBJ_N_C_UIS_CLEAR_IMG), 0);
}

// Clears the level as a side effect when the progress is full; the result tells the caller whether
// that happened.
bool CSubGameSceneManager::TryClearLevel() {
    const bool bIsFull = CAccessExtension::ExIsGreateEquals(m_oEngine->Progress(), 100);
    if (bIsFull) {
        OnClearLevel(m_oEngine);
    }
    return bIsFull;
}

// The clear is recorded before the save, so that the save includes it, and before ShowResultPopup,
// which reads the record back. That popup waits for the end of the animations.
void CSubGameSceneManager::OnClearLevel(Pipeloom::CEngine*) {
    RecordClear(*m_oLevelInfo, m_oEngine->MoveTimes());
    m_oEngine->FinishPlay();
    CGameInfoStorage::Inst().SaveGameInfo();

    CSndManager::Inst().StopBGSnd();
    CSndManager::Inst().PlayFXSnd(KDefine::G_SND_P_CLEAR_LEVEL);
    m_oClearUIs->SetActive(true);
    Func::PlayAnis(m_oClearUIs->GetAllInChildren<engine::TweenAnimation>(),
                   engine::Bind(this, &CSubGameSceneManager::ShowResultPopup));
}

// Reloads the scene at once, without the ad and the log entry of RetryCurLevel.
void CSubGameSceneManager::OnClearFailLevel(Pipeloom::CEngine*) {
    CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_GAME);
}

void CSubGameSceneManager::ShowResultPopup() {
    const auto [nID, nStageID, nChapterID] = m_oLevelInfo->m_stIDInfo;
    const auto oClearInfo = CGameInfoStorage::Inst().GetClearInfo(nID, nStageID, nChapterID);
    const int nNumTargets = static_cast<int>(m_oLevelInfo->NumTargets());

    // Capturing by reference is sound because ShowPopup runs the Init callback before it returns,
    // or not at all.
    Func::ShowResultPopup(SubPopupUIs(), [&](CResultPopup* a_oPopup) {
        // The moves shown are never fewer than the colours. The last value follows the best score
        // and not this run: with 5 colours and a best of 5, a run of 8 moves still passes true.
        a_oPopup->Init({std::max(m_oEngine->MoveTimes(), nNumTargets), m_oLevelInfo, oClearInfo,
                        oClearInfo->BestScore() <= nNumTargets},
                       {engine::Bind(this, &CSubGameSceneManager::OnReceiveNextCallback),
                        engine::Bind(this, &CSubGameSceneManager::OnReceiveRetryCallback),
                        engine::Bind(this, &CSubGameSceneManager::OnReceiveLeaveCallback)});
    });
    LogFunc::SendISceneClear(m_oLevelInfo->LevelID());
    CSndManager::Inst().PlayFXSnd(KDefine::G_SND_P_CLEAR);
}

void CSubGameSceneManager::ShowContinuePopup() {
    Func::ShowContinuePopup(SubPopupUIs(), [this](CContinuePopup* a_oPopup) {
        // The callbacks are matched by position. Retry and leave have the same type, so swapping
        // them would still compile.
        a_oPopup->Init({m_nContinueTimes, m_oLevelInfo},
                       {engine::Bind(this, &CSubGameSceneManager::OnReceiveRetryCallback),
                        engine::Bind(this, &CSubGameSceneManager::OnReceiveLeaveCallback),
                        engine::Bind(this, &CSubGameSceneManager::OnReceiveContinueCallback)});
    });
    CSndManager::Inst().PlayFXSnd(KDefine::G_SND_P_CLEAR_FAIL);
}

// The count must go up before the refresh, because the gauge works out its full time from the
// count less one. The first continue was sold with count 0; the count is now 1, and the gauge asks
// for GetPlayTime(0), the same length.
void CSubGameSceneManager::OnReceiveContinueCallback(CPopup* a_oSender, int a_nPlayTime) {
    a_oSender->Close();
    ++m_nContinueTimes;
    m_oEngine->ContinuePlay(a_nPlayTime);
    UpdateUIsState();
}

void CSubGameSceneManager::Leave() {
    // Set first, as it keeps LoadNextLevel from going on to the next level.
    m_bIsLeave = true;
    LoadNextLevel();
}

// The tutorial loads nothing, and a test returns to the level editor without an ad. Otherwise the
// next level follows if it is open, and the title if it is not or if the player is leaving.
void CSubGameSceneManager::LoadNextLevel() {
    const EPlayMode ePlayMode = CGameInfoStorage::Inst().PlayMode();
    if (ePlayMode == EPlayMode::TUTORIAL) {
        return;
    }
    if (ePlayMode == EPlayMode::TEST) {
        CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_LEVEL_EDITOR);
    } else if (!m_bIsLeave && IsEnablePlay(1)) {
        SetupPlayLevel(1);
        // Logged after SetupPlayLevel, so the ID read from the storage is that of the next level.
        LogFunc::SendIScenePlay(CGameInfoStorage::Inst().PlayLevelInfo()->LevelID());
        LoadSceneAfterAds(KCDefine::B_SCENE_N_GAME);
    } else {
        LoadSceneAfterAds(KCDefine::B_SCENE_N_TITLE);
    }
}

// The level chosen in the storage is left alone, so the reload plays the same one.
void CSubGameSceneManager::RetryCurLevel() {
    LogFunc::SendIScenePlay(m_oLevelInfo->LevelID());
    LoadSceneAfterAds(KCDefine::B_SCENE_N_GAME);
}
