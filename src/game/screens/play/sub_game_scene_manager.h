// The play scene: it builds the board for the chosen level, and passes it touches and time only while it is
// in PLAY. One class in several files: its course, the HUD, the buttons, the pause menu, and the ends of a
// level.
#pragma once

#include <vector>

#include "framework/core/scene_bases.h"
#include "framework/ui/dispatchers.h"
#include "framework/ui/gauge_handler.h"
#include "game/core/board/engine.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/clear_info.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CPopup;

class CSubGameSceneManager : public CGameSceneManager {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnTeardown() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oParams) override;
    void OnReceiveNavStackEvent(ENavStackEvent a_eEvent) override;
    void OnAppPause(bool a_bIsPause) override;

    // Null when the scene was opened without a level.
    Pipeloom::CEngine* Engine() const { return m_oEngine; }

    void UpdateUIsState();
    void ShowStorePopup();
    void OnClearFailLevel(Pipeloom::CEngine* a_oSender);

private:
    using Handler = void (CSubGameSceneManager::*)();

    // sub_game_scene_manager.cpp
    void SetupAwake();
    void SetupEngine();
    void SetupCountdownUIs();
    void SetupStart();
    void StartPlayWithMusic();
    void OnCountdown(int a_nCount);
    void OnTouchCountdownSkipBtn();
    void OnTouchBegin(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);
    void OnTouchMove(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);
    void OnTouchEnd(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);
    bool IsPlaying() const { return m_oEngine && m_oEngine->State() == Pipeloom::CEngine::EState::PLAY; }
    bool IsTimeLimit() const { return m_oLevelInfo->LevelKinds() == ELevelKinds::NORM_TIME_LIMIT; }
    engine::Button* HookBtn(engine::Object* a_oUIs, std::string_view a_oName, Handler a_oHandler);

    // play_hud.cpp
    void SetupStateUIs();
    void SetupTimeLimitUIs();
    void SetupTopMenuUIs();
    void SetupBottomMenuUIs();
    void UpdateStateUIsState();
    void UpdateTimeLimitUIsState();
    void UpdateTopMenuUIsState();
    void UpdateBottomMenuUIsState();
    void PlaceAboveGrid(engine::Object* a_oUIs, engine::Vec3 a_stOffset) const;

    // play_buttons.cpp
    void OnTouchHintBtn();
    void OnReceiveHintResult(Pipeloom::CEngine* a_oSender, bool a_bIsSuccess);
    void OnTouchResetBtn();
    void OnTouchCancelBtn();
    void OnTouchRewardBtn();
    void OnTouchPrevBtn() { GoToNeighbour(-1); }
    void OnTouchNextBtn() { GoToNeighbour(1); }
    // The level before or after this one in its stage: whether it exists and is open, and making it the one
    // to play.
    bool IsEnablePlay(int a_nStep) const;
    void SetupPlayLevel(int a_nStep) const;
    void GoToNeighbour(int a_nStep) const;

    // play_pause_menu.cpp
    void SetupBlindUIs();
    void UpdateBlindUIsState();
    void ShowBlindUIs();
    void CloseBlindUIs();
    void MoveBlindUIsBtns(bool a_bIsShow, const std::function<void()>& a_oCallback);
    void OnTouchBGSndBtn();
    void OnTouchFXSndsBtn();

    // play_endings.cpp
    void SetupClearUIs();
    bool TryClearLevel();
    void OnClearLevel(Pipeloom::CEngine* a_oSender);
    void ShowResultPopup();
    void ShowContinuePopup();
    void OnReceiveNextCallback(CPopup*) { LoadNextLevel(); }
    void OnReceiveRetryCallback(CPopup*) { RetryCurLevel(); }
    void OnReceiveLeaveCallback(CPopup*) { Leave(); }
    void OnReceiveContinueCallback(CPopup* a_oSender, int a_nPlayTime);
    void Leave();
    void LoadNextLevel();
    void RetryCurLevel();

    bool m_bIsLeave = false;
    int m_nContinueTimes = 0;
    std::shared_ptr<CLevelInfo> m_oLevelInfo;
    // Null when the level had not been cleared as the scene began.
    std::shared_ptr<CClearInfo> m_oClearInfo;
    engine::Handle<Pipeloom::CEngine> m_oEngine;
    engine::Handle<CTouchDispatcher> m_oBGTouchDispatcher;

    // The scene file names these.
    engine::Handle<engine::Object> m_oBlindUIs;
    engine::Handle<engine::Object> m_oClearUIs;
    engine::Handle<engine::Object> m_oCountdownUIs;
    engine::Handle<engine::Object> m_oStateUIs;
    engine::Handle<engine::Object> m_oTimeLimitUIs;
    engine::Handle<engine::Object> m_oTopMenuUIs;
    engine::Handle<engine::Object> m_oBottomMenuUIs;
    // Music, effects, leave, close.
    std::vector<engine::Handle<engine::Button>> m_oBlindUIsBtnList;

    engine::Tween m_oBlindUIsAni;
    std::vector<engine::Vec3> m_oBlindUIsBtnPosList;
    engine::Handle<engine::Button> m_oBUIsBGSndBtn;
    engine::Handle<engine::Button> m_oBUIsFXSndsBtn;
    engine::Handle<engine::Button> m_oBUIsSettingsBtn;

    engine::Handle<engine::Text> m_oSUIsMoveTimesText;
    engine::Handle<engine::Text> m_oSUIsBestTimesText;
    engine::Handle<engine::Text> m_oSUIsProgressText;
    engine::Handle<engine::Text> m_oTLUIsTimeText;
    engine::Handle<CGaugeHandler> m_oTLUIsGaugeHandler;

    engine::Handle<engine::Text> m_oTMUIsSizeText;
    engine::Handle<engine::Text> m_oTMUIsLevelNumText;
    engine::Handle<engine::Text> m_oTMUIsNumCoinsText;
    engine::Handle<engine::Image> m_oTMUIsCoinsImg;
    engine::Handle<engine::Button> m_oTMUIsPrevBtn;
    engine::Handle<engine::Button> m_oTMUIsNextBtn;

    engine::Handle<engine::Text> m_oBMUIsHintPriceText;
    engine::Handle<engine::Button> m_oBMUIsHintBtn;
};
