// The title scene's menus, its three contents pages and the back key.
#include "game/screens/title/sub_title_scene_manager.h"

#include "foundation/define/screen.h"
#include "foundation/define/templates.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/widgets.h"
#include "foundation/values/labels.h"
#include "framework/core/scene_loader.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "framework/data/snd_manager.h"
#include "framework/ui/alert_popup.h"
#include "game/core/records/define/title_scene.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/settings/settings_popup.h"
#include "game/screens/store/store_contents.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"

using CExtension::ExFindComponent;

namespace {

constexpr const char* OBJ_N_VER_TEXT = "VerText";

}  // namespace

// Each field here is a root that FindMenuUIs searches under or UpdateUIsState switches without a
// null check, so they have to be read before OnCreate runs.
void CSubTitleSceneManager::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("titleUIs", m_oTitleUIs);
    a_oFields.ReadRequired("levelUIs", m_oLevelUIs);
    a_oFields.ReadRequired("topMenuUIs", m_oTopMenuUIs);
    a_oFields.ReadRequired("levelTopMenuUIs", m_oLevelTopMenuUIs);
    a_oFields.ReadRequired("bottomMenuUIs", m_oBottomMenuUIs);
    a_oFields.ReadRequired("contentsBottomMenuUIs", m_oContentsBottomMenuUIs);
}

void CSubTitleSceneManager::OnCreate() {
    CTitleSceneManager::OnCreate();
    // Setup is skipped while the app is not initialised, and the menu handles then stay empty.
    // OnBegin makes the same test before it uses them.
    if (IsAppInit()) {
        SetupAwake();
    }
}

void CSubTitleSceneManager::OnBegin() {
    CTitleSceneManager::OnBegin();
    if (!IsAppInit()) {
        return;
    }
    UpdateUIsState();
    CSceneLoader::Inst().LoadAdditiveScene(KCDefine::B_SCENE_N_OVERLAY);
    CSndManager::Inst().StopBGSnd();

    SendFirstStartLogs();
    // The two branches are exclusive: a first play gets no update offer from here.
    if (CCommonAppInfoStorage::Inst().AppInfo().IsFirstPlay()) {
        HandleFirstPlay();
    } else {
        OfferUpdate();
    }
}

void CSubTitleSceneManager::OnMessage(std::string_view a_oName, const std::any&) {
    // SetupAwake sets m_oScrollSnap. While it is empty, setup has not got that far or was skipped,
    // and UpdateUIsState would reach through empty handles.
    if (a_oName == "UpdateUIsState" && m_oScrollSnap) {
        UpdateUIsState();
    }
}

void CSubTitleSceneManager::OnReceiveNavStackEvent(ENavStackEvent a_eEvent) {
    CTitleSceneManager::OnReceiveNavStackEvent(a_eEvent);
    if (a_eEvent != ENavStackEvent::BACK_KEY_DOWN) {
        return;
    }
    // In the level view the key does what the back button does, so two presses lead from a stage
    // through the chapter list to the title. A press there asks about quitting.
    if (m_eHomeUIsType == EHomeUIsType::LEVEL) {
        OnTouchBackBtn();
    } else {
        ShowQuitPopup();
    }
}

// Redraws the menus from m_eHomeUIsType, m_eLevelUIsType and m_eContentsType, and reads the coin
// and star counts afresh from storage. Callers change these fields first and then call this, so a
// repeated call just draws the same state again.
void CSubTitleSceneManager::UpdateUIsState() {
    m_oLUIsStageScrollSnap->GetObject()->SetActive(m_eLevelUIsType == ELevelUIsType::STAGE);
    m_oLUIsChapterScrollSnap->GetObject()->SetActive(m_eLevelUIsType == ELevelUIsType::CHAPTER);

    m_oTMUIsNumCoinsText->SetText(std::to_string(CUserInfoStorage::Inst().UserInfo().NumCoins()));
    m_oTMUIsNumStarsText->SetText(std::to_string(CGameInfoStorage::Inst().TotalNumStars()));
    UpdateLevelTopMenuUIsState();

    const bool bIsLevel = m_eHomeUIsType == EHomeUIsType::LEVEL;
    // The level view itself stays active on the other contents pages; its back button and top menu
    // show on the home page only.
    const bool bIsLevelInSight = bIsLevel && m_eContentsType == EContentsType::HOME;
    m_oBMUIsBackBtn->GetObject()->SetActive(bIsLevelInSight);
    m_oTitleUIs->SetActive(m_eHomeUIsType == EHomeUIsType::TITLE);
    m_oLevelUIs->SetActive(bIsLevel);
    m_oLevelTopMenuUIs->SetActive(bIsLevelInSight);

    m_oVerText->SetText(CAccess::GetVerStr(CProjInfoTable::Inst().ProjInfo().m_stBuildVer.m_oVer,
                                           CCommonUserInfoStorage::Inst().UserInfo().UserType()));
    m_oVerText->GetObject()->SetActive(false);
}

// Every part is found and built before anything listens: a creation that fails leaves no callback that
// reaches a half-made manager.
void CSubTitleSceneManager::SetupAwake() {
    SetupVerText();
    SetupLevelUIs();
    m_oScrollSnap = CExtension::ExRequireComponent<engine::Pager>(SubUIsBase(), KDefine::TS_OBJ_N_PAGE_VIEW);
    const BtnListeners oListeners = FindMenuUIs();
    // The store redraws this scene after each answer, so that a changed coin count shows up in the
    // top menu.
    engine::RequireComponent<CStoreContents>(*SubUIsBase())
        ->Init({Access::GetStoreProductInfos()},
               Factory::MakeStoreCallbacks(engine::Bind(this, &CSubTitleSceneManager::UpdateUIsState)));

    for (const auto& [oBtn, oCallback] : oListeners) {
        CExtension::ExAddListener(oBtn, *this, oCallback);
    }
    ListenToPageViews();
}

CSubTitleSceneManager::BtnListeners CSubTitleSceneManager::FindMenuUIs() {
    // Makes a button callback that opens one contents page. The type is captured by value because
    // the callback outlives this call.
    const auto oShower = [this](EContentsType a_eType) { return [this, a_eType] { ShowContents(a_eType); }; };

    m_oTMUIsNumCoinsText =
        CExtension::ExRequireComponent<engine::Text>(m_oTopMenuUIs, KDefine::TS_OBJ_N_NUM_COINS_TEXT);
    m_oTMUIsNumStarsText =
        CExtension::ExRequireComponent<engine::Text>(m_oTopMenuUIs, KDefine::TS_OBJ_N_NUM_STARS_TEXT);
    m_oLTMUIsLevelText = CExtension::ExRequireComponent<engine::Text>(m_oLevelTopMenuUIs,
                                                                      KDefine::TS_OBJ_N_LTM_UIS_LEVEL_TEXT);
    m_oLTMUIsPrevBtn = CExtension::ExRequireComponent<engine::Button>(m_oLevelTopMenuUIs,
                                                                      KDefine::TS_OBJ_N_LTM_UIS_PREV_BTN);
    m_oLTMUIsNextBtn = CExtension::ExRequireComponent<engine::Button>(m_oLevelTopMenuUIs,
                                                                      KDefine::TS_OBJ_N_LTM_UIS_NEXT_BTN);
    m_oBMUIsBackBtn =
        CExtension::ExRequireComponent<engine::Button>(m_oBottomMenuUIs, KDefine::TS_OBJ_N_CBM_UIS_BACK_BTN);
    const engine::Handle<engine::Object>& oTabs = m_oContentsBottomMenuUIs;
    auto* oEventBtn =
        CExtension::ExRequireComponent<engine::Button>(oTabs, KDefine::TS_OBJ_N_CBM_UIS_EVENT_BTN);
    AccessExtension::ExSetInteractable(oEventBtn, false);
    // Nothing is wired yet: the pairs go back to SetupAwake, which adds the listeners once the
    // store contents are ready too.
    return {
        {CExtension::ExRequireComponent<engine::Button>(m_oTitleUIs, KDefine::TS_OBJ_N_PLAY_BTN),
         [this] { OnTouchPlayBtn(); }},
        {CExtension::ExRequireComponent<engine::Button>(m_oTopMenuUIs, KDefine::TS_OBJ_N_TM_UIS_STORE_BTN),
         oShower(EContentsType::STORE)},
        {m_oLTMUIsPrevBtn, [this] { TurnLevelPage(-1); }},
        {m_oLTMUIsNextBtn, [this] { TurnLevelPage(1); }},
        {m_oBMUIsBackBtn, [this] { OnTouchBackBtn(); }},
        {CExtension::ExRequireComponent<engine::Button>(m_oBottomMenuUIs,
                                                        KDefine::TS_OBJ_N_CBM_UIS_SETTINGS_BTN),
         [this] {
             Func::ShowSettingsPopup(SubPopupUIs(), [](CSettingsPopup* a_oSender) { a_oSender->Init(); });
         }},
        {CExtension::ExRequireComponent<engine::Button>(oTabs, KDefine::TS_OBJ_N_CBM_UIS_HOME_BTN),
         oShower(EContentsType::HOME)},
        {CExtension::ExRequireComponent<engine::Button>(oTabs, KDefine::TS_OBJ_N_CBM_UIS_STORE_BTN),
         oShower(EContentsType::STORE)},
        {oEventBtn, oShower(EContentsType::EVENT)},
    };
}

void CSubTitleSceneManager::SetupVerText() {
    // The text is optional in the scene. If it is absent, a clone under the same name takes its
    // place, and either one then gets the same top-left pivot and anchors.
    m_oVerText = ExFindComponent<engine::Text>(SubUIsBase(), OBJ_N_VER_TEXT);
    if (!m_oVerText) {
        m_oVerText = CFactory::CreateCloneObj<engine::Text>(OBJ_N_VER_TEXT, KCDefine::TS_OBJ_P_VER_TEXT,
                                                            SubUpUIs(), KCDefine::TS_POS_VER_TEXT);
    }
    engine::Rect& oRect = m_oVerText->GetObject()->EnsureRect();
    oRect.SetPivot(KCDefine::B_ANCHOR_UP_LEFT);
    oRect.SetAnchors(KCDefine::B_ANCHOR_UP_LEFT, KCDefine::B_ANCHOR_UP_LEFT);
}

void CSubTitleSceneManager::ListenToPageViews() {
    for (engine::Pager* oScrollSnap : {m_oLUIsStageScrollSnap.Get(), m_oLUIsChapterScrollSnap.Get()}) {
        oScrollSnap->PageChanged().Add([this] { UpdateUIsState(); });
    }
    // Set before the listener is added, so a change raised by this call does not reach
    // OnChangePage. Page numbers are the values of EContentsType, here and in ShowContents and
    // OnChangePage, so pages and enumerators have to keep the same order.
    m_oScrollSnap->SetStartingPage(static_cast<int>(m_eContentsType));
    m_oScrollSnap->PageChanged().Add([this] {
        OnChangePage(m_oScrollSnap);
        // OnChangePage has already redrawn once; this second pass comes at the end of the frame
        // and picks up state that changed in between.
        CExtension::ExLateCallFunc(this, [this](engine::Component*) { UpdateUIsState(); });
    });
}

// The type is set and drawn before the pager moves, so going from the level view to the store
// hides the back button and level menu at once, not when the page arrives.
void CSubTitleSceneManager::ShowContents(EContentsType a_eType) {
    m_eContentsType = a_eType;
    UpdateUIsState();
    m_oScrollSnap->GoToPage(static_cast<int>(a_eType));
}

// Takes the pager's page as the truth, so a page turned without ShowContents still updates
// m_eContentsType.
void CSubTitleSceneManager::OnChangePage(engine::Pager* a_oSender) {
    m_eContentsType = static_cast<EContentsType>(a_oSender->CurrentPage());
    UpdateUIsState();
}

void CSubTitleSceneManager::OnTouchPlayBtn() {
    m_eHomeUIsType = EHomeUIsType::LEVEL;
    // Only the level menu is switched at once; the title and level views swap in the deferred
    // update.
    m_oLevelTopMenuUIs->SetActive(m_eContentsType == EContentsType::HOME);
    CExtension::ExLateCallFunc(this, [this](engine::Component*) { UpdateUIsState(); });
}

void CSubTitleSceneManager::OnTouchBackBtn() {
    // Goes back one step per call: stage pages, chapter list, title. The last step leaves
    // m_eLevelUIsType alone, and so does OnTouchPlayBtn, so playing again returns to the same
    // list.
    if (m_eLevelUIsType == ELevelUIsType::STAGE) {
        m_eLevelUIsType = ELevelUIsType::CHAPTER;
    } else {
        m_eHomeUIsType = EHomeUIsType::TITLE;
    }
    UpdateUIsState();
}

void CSubTitleSceneManager::ShowQuitPopup() {
    // The answer comes later, so the lambda is guarded by the manager it captures. The Func
    // qualifier is needed, as the bare name would find this method.
    Func::ShowQuitPopup(engine::Guard(this, [this](CAlertPopup* a_oSender, bool a_bIsOK) {
        if (a_bIsOK) {
            a_oSender->SetIsIgnoreAni(true);
            // Quitting is deferred so that the popup's callback can return first, and the app does
            // not shut down in the middle of it.
            CExtension::ExLateCallFunc(this, [](engine::Component*) { QuitApp(); });
        }
    }));
}
