/*
 * Shows the splash picture for a fixed time and then the start scene with its loading text and
 * gauge. Start events set how far the gauge may go, and OnUpdate moves it there frame by frame.
 * The same update adds dots to the text at a steady interval, starting over after the longest row.
 */
#include "game/screens/boot/display_steps.h"

#include <algorithm>

#include "foundation/define/resources.h"
#include "foundation/define/screen.h"
#include "foundation/define/templates.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/search.h"
#include "foundation/values/collections.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/res_manager.h"
#include "framework/data/tables/str_table.h"
#include "game/core/records/define/boot_scenes.h"
#include "game/core/records/define/resources.h"
#include "game/core/records/define/table_keys.h"

namespace {

constexpr float DURATION_SPLASH = 2;
constexpr float INTERVAL_DOTS = 0.5f;
constexpr int MAX_NUM_DOTS = 3;
// The whole gauge would take two thirds of a second at this speed, and one step of 0.25 about a
// sixth.
constexpr float PERCENT_PER_SECOND = 1.5f;
constexpr float PERCENT_PER_STEP = 0.25f;

// Until the language's table is loaded.
constexpr const char* TEXT_LOADING = "Loading";

// Uses the component that the parent already has under this name and clones the prefab if there is
// none. The position applies to the clone alone, so an existing one stays where it is.
template <class T>
T* FindOrClone(engine::Object* a_oParent, const char* a_oName, const char* a_oObjPath, engine::Vec3 a_stPos) {
    T* oComponent = CExtension::ExFindComponent<T>(a_oParent, a_oName);
    return oComponent ? oComponent : CFactory::CreateCloneObj<T>(a_oName, a_oObjPath, a_oParent, a_stPos);
}

}  // namespace

void CSubSplashSceneManager::OnCreate() {
    CSplashSceneManager::OnCreate();
    if (IsInit()) {
        m_oSplashImg = CFactory::CreateCloneObj<engine::Image>("SplashImg", KCDefine::U_OBJ_P_IMG, SubUIs(),
                                                               KCDefine::SS_POS_SPLASH_IMG);
        m_oSplashImg->SetSprite(CResManager::Inst().GetRes<engine::Sprite>(KCDefine::U_IMG_P_G_SPLASH));
        // Hidden until ShowSplash, which needs the image made here.
        m_oSplashImg->GetObject()->SetActive(false);
    }
}

void CSubSplashSceneManager::ShowSplash() {
    m_oSplashImg->SetNativeSize();
    m_oSplashImg->GetObject()->SetActive(true);
    CExtension::ExLateCallFunc(
        this, [this](engine::Component*) { LoadNextScene(); }, DURATION_SPLASH);
}

void CSubStartSceneManager::OnCreate() {
    CStartSceneManager::OnCreate();
    if (!IsInit()) {
        return;
    }
    // Starts at a full interval, so the first update that counts time redraws the text at once.
    m_fSkipTime = INTERVAL_DOTS;
    m_oLoadingText = FindOrClone<engine::Text>(SubUIs(), "LoadingText", KCDefine::SS_OBJ_P_LOADING_TEXT,
                                               KDefine::SS_POS_LOADING_TEXT);
    m_oLoadingText->SetText(TEXT_LOADING);
    m_oGaugeHandler = FindOrClone<CGaugeHandler>(SubUIs(), "LoadingGauge", KCDefine::SS_OBJ_P_LOADING_GAUGE,
                                                 KDefine::SS_POS_LOADING_IMG_GAUGE);
    m_oGaugeHandler->SetPercent(0);
    CExtension::ExAddVal(m_oSpriteAtlasList, KDefine::G_ASSET_P_SPRITE_ATLAS_02);
}

void CSubStartSceneManager::OnUpdate(float a_fDeltaTime) {
    CStartSceneManager::OnUpdate(a_fDeltaTime);
    if (!IsAppRunning()) {
        return;
    }
    // Stops at the limit set by the last event. From 0.20, a frame of 0.1 seconds would give 0.35,
    // but a limit of 0.25 holds it there.
    m_oGaugeHandler->SetPercent(
        std::min(m_oGaugeHandler->Percent() + a_fDeltaTime * PERCENT_PER_SECOND, m_fMaxPercent));
    m_fSkipTime += engine::clock::Delta();
    if (m_fSkipTime >= INTERVAL_DOTS) {
        m_nNumDots = (m_nNumDots + 1) % MAX_NUM_DOTS;
        // Drops any surplus, so a long frame moves the dots on by one and they do not catch up.
        m_fSkipTime = 0;
        UpdateUIsState();
    }
}

void CSubStartSceneManager::Setup() {
    CStartSceneManager::Setup();
    UpdateUIsState();
}

void CSubStartSceneManager::OnReceiveStartSceneEvent(EStartSceneEvent a_eEvent) {
    // Event values count from 0: value 0 allows 0.25 of the gauge, value 1 allows 0.5 and value 3
    // all of it. Higher values stay at 1.
    m_fMaxPercent = std::clamp((static_cast<int>(a_eEvent) + 1) * PERCENT_PER_STEP, 0.0f, 1.0f);
}

void CSubStartSceneManager::UpdateUIsState() {
    const CStrTable& oStrs = CStrTable::Inst();
    std::string oText = CCommonAppInfoStorage::Inst().CountryCode().empty()
                            ? TEXT_LOADING
                            : oStrs.GetStr(KDefine::ST_KEY_START_SM_LOADING_TEXT);
    // The counter runs from 0 to 2 and the loop includes its end, so the text has one to three
    // dots and is never without one.
    for (int i = 0; i <= m_nNumDots; ++i) {
        oText += oStrs.GetStr("START_SM_DOT_TEXT");
    }
    m_oLoadingText->SetText(oText);
}
