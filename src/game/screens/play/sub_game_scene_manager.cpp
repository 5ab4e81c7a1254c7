// The course of a level: set-up, countdown, touches and the clock.
#include "game/screens/play/sub_game_scene_manager.h"

#include <cmath>

#include "foundation/scene/animations.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/values/format.h"
#include "framework/core/scene_loader.h"
#include "framework/core/schedule_manager.h"
#include "framework/data/snd_manager.h"
#include "game/core/records/define/play_scene.h"
#include "game/core/records/define/resources.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/widgets.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"
#include "platform/base/contain.h"

namespace {

// The short wait before play begins in a level without a time limit, which has no countdown.
constexpr float DELAY_START = 0.15f;
constexpr float VOLUME_PLAY_BG = 0.5f;
// Both the number of texts the scene must hold and the count the countdown starts from.
constexpr int NUM_COUNTDOWN_TEXTS = 3;
constexpr float DURATION_COUNTDOWN_ANI = 0.5f;

// Each count has its text: without one, the countdown could not be shown.
engine::Text* RequireCountdownText(const engine::Handle<engine::Object>& a_oCountdownUIs, int a_nCount) {
    // The count is padded to two digits: 3 looks for CountdownText_03.
    return CExtension::ExRequireComponent<engine::Text>(a_oCountdownUIs,
                                                        CFunc::Format("CountdownText_{0:00}", a_nCount));
}

}  // namespace

// Each key must match a name in the scene file. The set-up called from OnCreate uses these
// objects, so they have to be read before it.
void CSubGameSceneManager::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("blindUIs", m_oBlindUIs);
    a_oFields.ReadRequired("clearUIs", m_oClearUIs);
    a_oFields.ReadRequired("countdownUIs", m_oCountdownUIs);
    a_oFields.ReadRequired("stateUIs", m_oStateUIs);
    a_oFields.ReadRequired("timeLimitUIs", m_oTimeLimitUIs);
    a_oFields.ReadRequired("topMenuUIs", m_oTopMenuUIs);
    a_oFields.ReadRequired("bottomMenuUIs", m_oBottomMenuUIs);
    // Without them the pause menu could be opened and never left, nor the level.
    a_oFields.ReadRequired("blindUIsBtnList", m_oBlindUIsBtnList);
}

void CSubGameSceneManager::OnCreate() {
    CGameSceneManager::OnCreate();
    // A board or a part that cannot be set up is logged with its file, and the scene then leads back to the
    // title, as for a level that cannot be played.
    if (IsAppInit() && !engine::Contain([this] { SetupAwake(); })) {
        m_oEngine = nullptr;
    }
}

void CSubGameSceneManager::OnBegin() {
    CGameSceneManager::OnBegin();
    if (!IsAppInit()) {
        return;
    }
    // Without a level, or with one that is malformed, there is nothing to play here.
    if (!m_oEngine) {
        CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_TITLE);
        return;
    }
    // Reached only with an engine, and so with a level, which SetupStart needs for its time limit
    // check.
    SetupStart();
    UpdateUIsState();
    CSceneLoader::Inst().LoadAdditiveScene(KCDefine::B_SCENE_N_OVERLAY);
}

void CSubGameSceneManager::OnUpdate(float a_fDeltaTime) {
    CGameSceneManager::OnUpdate(a_fDeltaTime);
    // Time reaches the board only in PLAY, so the clock stands still during the countdown and once
    // the level has ended.
    if (!IsAppRunning() || !IsPlaying()) {
        return;
    }
    m_oEngine->OnUpdate(a_fDeltaTime);
    UpdateTimeLimitUIsState();
    if (IsTimeLimit() && m_oEngine->RemainPlayTime() <= 0) {
        // This ends a touch that is still open, which may fill the board in the nick of time.
        m_oEngine->FinishPlay();
        // The HUD is refreshed again, as FinishPlay may have changed the board since the clock was
        // drawn. Only if the board is still not cleared is the player offered to continue.
        UpdateUIsState();
        if (!TryClearLevel()) {
            ShowContinuePopup();
        }
    }
}

void CSubGameSceneManager::OnTeardown() {
    CGameSceneManager::OnTeardown();
    // The tween is stopped with the scene, so it does not go on moving objects that are being
    // taken down.
    m_oBlindUIsAni.Kill();
}

void CSubGameSceneManager::OnMessage(std::string_view a_oName, const std::any&) {
    // Other senders reach the HUD by this name without knowing the class; the result popup does so
    // when its reward popup closes. Other messages are ignored.
    if (a_oName == "UpdateUIsState") {
        UpdateUIsState();
    }
}

void CSubGameSceneManager::SetupAwake() {
    m_oLevelInfo = CGameInfoStorage::Inst().PlayLevelInfo();
    // Returning here leaves m_oEngine null, which OnBegin takes as the sign to go back to the
    // title.
    if (!m_oLevelInfo) {
        return;
    }
    // The engine comes first, so that the parts after it can rely on m_oEngine and m_oClearInfo.
    SetupEngine();
    SetupBlindUIs();
    SetupClearUIs();
    SetupCountdownUIs();
    SetupStateUIs();
    SetupTimeLimitUIs();
    SetupTopMenuUIs();
    SetupBottomMenuUIs();

    m_oBGTouchDispatcher = engine::RequireComponent<CTouchDispatcher>(*m_oBGTouchResponder);
    AccessExtension::ExSetBeginCallback(m_oBGTouchDispatcher,
                                        engine::Bind(this, &CSubGameSceneManager::OnTouchBegin));
    AccessExtension::ExSetMoveCallback(m_oBGTouchDispatcher,
                                       engine::Bind(this, &CSubGameSceneManager::OnTouchMove));
    AccessExtension::ExSetEndCallback(m_oBGTouchDispatcher,
                                      engine::Bind(this, &CSubGameSceneManager::OnTouchEnd));
}

void CSubGameSceneManager::SetupEngine() {
    const auto [nID, nStageID, nChapterID] = m_oLevelInfo->m_stIDInfo;
    m_oClearInfo = CGameInfoStorage::Inst().TryGetClearInfo(nID, nStageID, nChapterID);

    auto* oEngine = CFactory::CreateObj<Pipeloom::CEngine>(KDefine::GS_OBJ_N_ENGINE, GetObject());
    oEngine->Init({m_oLevelInfo, m_oClearInfo, m_oBlockObjs});
    // Set only after Init has returned: if Init throws, the handle stays null and the scene counts
    // as unplayable.
    m_oEngine = oEngine;

    // The sum is finite only if no component is infinite or NaN, so one test covers all three. A
    // scale of (0.5, infinity, 1) sums to infinity, and the blocks get scale 1 instead.
    const engine::Vec3 stScale = m_oEngine->GridInfo().m_stGridScale;
    m_oBlockObjs->GetTransform().SetLocalScale(
        std::isfinite(stScale.x + stScale.y + stScale.z) ? stScale : engine::Vec3(1));
}

void CSubGameSceneManager::SetupCountdownUIs() {
    HookBtn(m_oCountdownUIs, "BGImg", &CSubGameSceneManager::OnTouchCountdownSkipBtn);
    // All texts start hidden, and OnCountdown shows them one by one. Asking for each here also
    // brings out a missing one during set-up, not in the middle of the countdown.
    for (int nCount = 1; nCount <= NUM_COUNTDOWN_TEXTS; ++nCount) {
        RequireCountdownText(m_oCountdownUIs, nCount)->GetObject()->SetActive(false);
    }
}

void CSubGameSceneManager::SetupStart() {
    m_oCountdownUIs->SetActive(IsTimeLimit());
    m_oTimeLimitUIs->SetActive(IsTimeLimit());
    if (IsTimeLimit()) {
        // Four ticks for three texts: nCount-- hands over 3, 2, 1 and then 0, and the 0 starts
        // play. The lambda is mutable because it keeps the count between ticks.
        CScheduleManager::Inst().AddTimer(
            this, 1, NUM_COUNTDOWN_TEXTS + 1,
            [this, nCount = NUM_COUNTDOWN_TEXTS]() mutable { OnCountdown(nCount--); });
    } else {
        CExtension::ExLateCallFunc(
            this, [this](engine::Component*) { StartPlayWithMusic(); }, DELAY_START);
    }
}

void CSubGameSceneManager::StartPlayWithMusic() {
    m_oEngine->StartPlay();
    CSndManager::Inst().PlayBGSnd(KDefine::G_SND_P_PLAY_BG, VOLUME_PLAY_BG);
}

void CSubGameSceneManager::OnCountdown(int a_nCount) {
    // The countdown's parts stay up for 3, 2 and 1 and go at 0, in the same call that starts play.
    m_oCountdownUIs->SetActive(a_nCount > 0);
    if (a_nCount == 0) {
        StartPlayWithMusic();
        return;
    }
    engine::Text* oText = RequireCountdownText(m_oCountdownUIs, a_nCount);
    engine::Object* oObj = oText->GetObject();
    oObj->SetActive(true);
    // The text fades out while it grows to twice its size. At 0.5 this takes half of the timer's
    // interval of 1, so one count has gone before the next appears.
    CFactory::MakeSequence(
        {engine::tween::Tint(oText, {1, 1, 1, 0}, DURATION_COUNTDOWN_ANI),
         engine::tween::Scale(oObj, oObj->GetTransform().LocalScale() * 2.0f, DURATION_COUNTDOWN_ANI)},
        nullptr, 0, engine::Ease::kOutQuad, true);
}

void CSubGameSceneManager::OnTouchCountdownSkipBtn() {
    // Without this the timer would still run down to 0 and call StartPlay a second time, in the
    // middle of the level.
    CScheduleManager::Inst().RemoveTimer(this);
    m_oEngine->StartPlay();
    m_oCountdownUIs->SetActive(false);
}

void CSubGameSceneManager::OnTouchBegin(CTouchDispatcher* a_oSender,
                                        const engine::PointerEvent& a_oEventData) {
    // Touches outside PLAY are dropped, so the board cannot change during the countdown or behind
    // an ending.
    if (IsPlaying()) {
        m_oEngine->OnTouchBegin(a_oSender, a_oEventData);
        UpdateUIsState();
    }
}

// A drag changes the counts, and nothing else around the board.
void CSubGameSceneManager::OnTouchMove(CTouchDispatcher* a_oSender,
                                       const engine::PointerEvent& a_oEventData) {
    if (IsPlaying()) {
        m_oEngine->OnTouchMove(a_oSender, a_oEventData);
        UpdateStateUIsState();
    }
}

void CSubGameSceneManager::OnTouchEnd(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData) {
    if (IsPlaying()) {
        m_oEngine->OnTouchEnd(a_oSender, a_oEventData);
        UpdateStateUIsState();
        // The level is checked for a clear when the touch ends, not during a drag, so a board that
        // is full for a moment does not end it while the finger is still down.
        TryClearLevel();
    }
}

engine::Button* CSubGameSceneManager::HookBtn(engine::Object* a_oUIs, std::string_view a_oName,
                                              Handler a_oHandler) {
    // Looks for the button by name below a_oUIs and ties its click to a method of this scene. It
    // is returned for callers that keep it; the countdown's skip area does not.
    auto* oBtn = CExtension::ExFindComponent<engine::Button>(a_oUIs, a_oName);
    CExtension::ExAddListener(oBtn, *this, engine::Bind(this, a_oHandler));
    return oBtn;
}
