// The pause menu, which holds the game's time for as long as it shows, and what opens it.
#include "foundation/scene/animations.h"
#include "framework/core/indicator_manager.h"
#include "game/core/records/define/play_scene.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/sound_switches.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/play/sub_game_scene_manager.h"

void CSubGameSceneManager::SetupBlindUIs() {
    m_oBUIsBGSndBtn =
        CExtension::ExFindComponent<engine::Button>(m_oBlindUIs, KDefine::GS_OBJ_N_B_UIS_BG_SND_BTN);
    m_oBUIsFXSndsBtn =
        CExtension::ExFindComponent<engine::Button>(m_oBlindUIs, KDefine::GS_OBJ_N_B_UIS_FX_SNDS_BTN);
    // Required, because MoveBlindUIsBtns takes the buttons' starting place from it.
    m_oBUIsSettingsBtn =
        CExtension::ExRequireComponent<engine::Button>(m_oBlindUIs, KDefine::GS_OBJ_N_B_UIS_SETTINGS_BTN);
    HookBtn(m_oBlindUIs, "BGImg", &CSubGameSceneManager::CloseBlindUIs);

    // Matched by index with the button list, so the order here must follow the order there. A
    // fifth button would make at() throw.
    const std::vector<Handler> oHandlers{&CSubGameSceneManager::OnTouchBGSndBtn,
                                         &CSubGameSceneManager::OnTouchFXSndsBtn,
                                         &CSubGameSceneManager::Leave, &CSubGameSceneManager::CloseBlindUIs};
    for (std::size_t i = 0; i < m_oBlindUIsBtnList.size(); ++i) {
        CExtension::ExAddListener(m_oBlindUIsBtnList[i], *this, engine::Bind(this, oHandlers.at(i)));
        // Taken before the menu has moved anything, as these are the places the buttons return to
        // when it opens. The list runs parallel to the buttons, so this setup must run only once.
        m_oBlindUIsBtnPosList.push_back(m_oBlindUIsBtnList[i]->GetObject()->GetTransform().LocalPosition());
    }
}

void CSubGameSceneManager::UpdateBlindUIsState() {
    Func::UpdateSndBtnsState(m_oBUIsBGSndBtn, m_oBUIsFXSndsBtn);
}

void CSubGameSceneManager::OnReceiveNavStackEvent(ENavStackEvent a_eEvent) {
    CGameSceneManager::OnReceiveNavStackEvent(a_eEvent);
    // Events can come before the engine exists, and the menu then stays as it is.
    if (!m_oEngine) {
        return;
    }
    if (a_eEvent == ENavStackEvent::BACK_KEY_DOWN) {
        m_oBlindUIs->IsActive() ? CloseBlindUIs() : ShowBlindUIs();
    } else if (a_eEvent == ENavStackEvent::TOP && m_oBlindUIs->IsActive()) {
        // A popup that closed above the menu has let the time run again.
        engine::clock::SetScale(0);
    }
}

// Acts on the return to the app, not on the way out.
void CSubGameSceneManager::OnAppPause(bool a_bIsPause) {
    // While the indicator is up, an ad is starting or showing already.
    if (a_bIsPause || !IsAppRunning() || !m_oEngine || CIndicatorManager::Inst().IsShow() ||
        !Func::IsEnableShowFullscreenAds()) {
        return;
    }
    // The menu opens before the ad, so the board is held behind it. One that is open already is
    // left alone, as showing it again would snap its buttons back to the start. The ad does not
    // depend on the menu having opened.
    if (!m_oBlindUIs->IsActive() && IsPlaying()) {
        ShowBlindUIs();
    }
    Func::ShowFullscreenAds();
}

void CSubGameSceneManager::ShowBlindUIs() {
    m_oBlindUIs->SetActive(true);
    for (const engine::Button* oBtn : m_oBlindUIsBtnList) {
        oBtn->GetObject()->GetRect()->SetAnchoredPosition({0, 0});
    }
    MoveBlindUIsBtns(true, [] {});
    engine::clock::SetScale(0);
}

// The menu stays up and the time stays held until the buttons are back. The animation therefore
// has to run at a time scale of 0, since only its end sets the scale to 1.
void CSubGameSceneManager::CloseBlindUIs() {
    MoveBlindUIsBtns(false, [this] {
        m_oBlindUIs->SetActive(false);
        engine::clock::SetScale(1);
    });
}

// Out to their places, or back into the button that opened the menu.
void CSubGameSceneManager::MoveBlindUIsBtns(bool a_bIsShow, const std::function<void()>& a_oCallback) {
    // A local position, so the settings button and the moving buttons need parents that share one
    // space.
    const engine::Vec3 stHome = m_oBUIsSettingsBtn->GetObject()->GetTransform().LocalPosition();
    std::vector<engine::Tween> oAniList;
    for (std::size_t i = 0; i < m_oBlindUIsBtnList.size(); ++i) {
        // Switched off as soon as closing starts, so a button cannot be pressed on its way back.
        AccessExtension::ExSetInteractable(m_oBlindUIsBtnList[i], a_bIsShow);
        oAniList.push_back(engine::tween::LocalMove(m_oBlindUIsBtnList[i]->GetObject(),
                                                    a_bIsShow ? m_oBlindUIsBtnPosList[i] : stHome,
                                                    KDefine::GS_DURATION_BLIND_UIS_ANI));
    }
    // Stops a move still under way, so that two sequences do not pull the same buttons in
    // different directions.
    m_oBlindUIsAni.Kill();
    // The callback is copied into the lambda, because the reference may be gone by the time the
    // sequence ends.
    m_oBlindUIsAni = CFactory::MakeSequence(
        oAniList, [a_oCallback](engine::Tween) { a_oCallback(); }, 0, engine::Ease::kOutQuad, true, true);
}

// The toggle only changes the stored setting; the update after it makes the sound manager and the
// icon follow.
void CSubGameSceneManager::OnTouchBGSndBtn() {
    Func::ToggleBGSnd();
    UpdateBlindUIsState();
}

void CSubGameSceneManager::OnTouchFXSndsBtn() {
    Func::ToggleFXSnds();
    UpdateBlindUIsState();
}
