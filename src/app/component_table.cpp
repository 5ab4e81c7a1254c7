/*
 * Binds the names that scene and template data use for components to the C++ classes behind them.
 * The work is one flat run of RegisterComponent calls, each pairing a type with a string, with no
 * branches and no state kept here. app::Install makes this call as its first step, and app::Launch
 * loads the first scene only after Install returns, so the names are in place before a scene can
 * ask for them. The includes supply the class definitions; there are fewer of them than entries,
 * since one header can declare several classes.
 */
#include "app/component_table.h"

#include "framework/data/snd.h"
#include "framework/services/banner_ads_correctors.h"
#include "framework/services/reward_ads_touch_interactable.h"
#include "framework/ui/agree_popup.h"
#include "framework/ui/alert_popup.h"
#include "framework/ui/correctors.h"
#include "framework/ui/dispatchers.h"
#include "framework/ui/gauge_handler.h"
#include "framework/ui/localizers.h"
#include "framework/ui/scroll_handler.h"
#include "framework/ui/toast_popup.h"
#include "framework/ui/touch_widgets.h"
#include "framework/ui/tracking_desc_popup.h"
#include "game/core/board/block.h"
#include "game/core/board/flow.h"
#include "game/core/board/focus.h"
#include "game/core/board/target_mark.h"
#include "game/screens/boot/consent_steps.h"
#include "game/screens/boot/data_steps.h"
#include "game/screens/boot/display_steps.h"
#include "game/screens/boot/overlay_scene_manager.h"
#include "game/screens/helpers/sub_popups.h"
#include "game/screens/play/continue_popup.h"
#include "game/screens/play/result_popup.h"
#include "game/screens/play/sub_game_scene_manager.h"
#include "game/screens/popups/coins_acquire_fx.h"
#include "game/screens/popups/focus_popups.h"
#include "game/screens/popups/mission_popups.h"
#include "game/screens/popups/reward_acquire_popup.h"
#include "game/screens/popups/reward_popups.h"
#include "game/screens/popups/sale_coins_popups.h"
#include "game/screens/settings/settings_popup.h"
#include "game/screens/settings/sync_popup.h"
#include "game/screens/store/store_popup.h"
#include "game/screens/title/chapter_scroller_cell_view.h"
#include "game/screens/title/level_mode_corrector.h"
#include "game/screens/title/sub_title_scene_manager.h"
#include "platform/assets/component_types.h"

using engine::RegisterComponent;

// To add a component, include the header that declares it and add a line here with its type and
// its name. The compiler checks the type but not the string, so a misspelt name still builds, and
// data that spells it correctly goes unmatched. Renaming a C++ class must leave its string alone
// unless the data changes with it.
void RegisterGameComponents() {
    // Framework
    RegisterComponent<CSubAlertPopup>("CSubAlertPopup");
    // Bound apart from CToastPopup below: the strings differ, so data that names one does not get
    // the other.
    RegisterComponent<CSubToastPopup>("CSubToastPopup");
    // app::IsPlayable also looks for this type under the scene roots. While it finds one that may
    // be closed, and no indicator is showing, the game counts as playable even before the title.
    RegisterComponent<CAgreePopup>("CAgreePopup");
    RegisterComponent<CAlertPopup>("CAlertPopup");
    RegisterComponent<CCollisionDispatcher>("CCollisionDispatcher");
    RegisterComponent<CDragDispatcher>("CDragDispatcher");
    RegisterComponent<CEventDispatcher>("CEventDispatcher");
    RegisterComponent<CGaugeHandler>("CGaugeHandler");
    RegisterComponent<CImgLocalizer>("CImgLocalizer");
    RegisterComponent<CPosCorrector>("CPosCorrector");
    RegisterComponent<CScrollHandler>("CScrollHandler");
    RegisterComponent<CSizeCorrector>("CSizeCorrector");
    RegisterComponent<CSnd>("CSnd");
    RegisterComponent<CTextLocalizer>("CTextLocalizer");
    RegisterComponent<CToastPopup>("CToastPopup");
    RegisterComponent<CTouchDispatcher>("CTouchDispatcher");
    RegisterComponent<CTouchInteractable>("CTouchInteractable");
    RegisterComponent<CTouchScaler>("CTouchScaler");
    RegisterComponent<CTouchSndPlayer>("CTouchSndPlayer");
    RegisterComponent<CTrackingDescPopup>("CTrackingDescPopup");
    RegisterComponent<CTriggerDispatcher>("CTriggerDispatcher");

    // Services
    RegisterComponent<CBannerAdsPosCorrector>("CBannerAdsPosCorrector");
    RegisterComponent<CBannerAdsSizeCorrector>("CBannerAdsSizeCorrector");
    // A separate entry from CTouchInteractable, so the data chooses between the two by name.
    RegisterComponent<CRewardAdsTouchInteractable>("CRewardAdsTouchInteractable");

    // Boot chain
    RegisterComponent<CSubInitSceneManager>("CSubInitSceneManager");
    // Each line only ties a name to a type; which boot scene follows which is not decided here.
    RegisterComponent<CSubSplashSceneManager>("CSubSplashSceneManager");
    RegisterComponent<CSubStartSceneManager>("CSubStartSceneManager");
    RegisterComponent<CSubSetupSceneManager>("CSubSetupSceneManager");
    RegisterComponent<CSubAgreeSceneManager>("CSubAgreeSceneManager");
    RegisterComponent<CSubLateSetupSceneManager>("CSubLateSetupSceneManager");
    RegisterComponent<CSubPermissionSceneManager>("CSubPermissionSceneManager");
    RegisterComponent<CSubIntroSceneManager>("CSubIntroSceneManager");
    RegisterComponent<CSubOverlaySceneManager>("CSubOverlaySceneManager");
    RegisterComponent<CSubLoadingSceneManager>("CSubLoadingSceneManager");
    RegisterComponent<CSampleSceneManager>("CSampleSceneManager");

    // Board
    RegisterComponent<Pipeloom::CBlock>("Pipeloom.CBlock");
    // For the board classes the string carries the namespace too, joined by a dot where C++ writes
    // a double colon.
    RegisterComponent<Pipeloom::CFlow>("Pipeloom.CFlow");
    RegisterComponent<Pipeloom::CFocus>("Pipeloom.CFocus");
    RegisterComponent<Pipeloom::CTargetMark>("Pipeloom.CTargetMark");

    // Title
    RegisterComponent<CChapterScrollerCellView>("CChapterScrollerCellView");
    RegisterComponent<CLevelModeCorrector>("CLevelModeCorrector");
    // In the title scene, as in the game scene, app::IsPlayable wants a root scene manager that
    // exists and is enabled.
    RegisterComponent<CSubTitleSceneManager>("CSubTitleSceneManager");

    // Play
    RegisterComponent<CSubGameSceneManager>("CSubGameSceneManager");
    RegisterComponent<CContinuePopup>("CContinuePopup");
    RegisterComponent<CResultPopup>("CResultPopup");

    // Store and other popups
    RegisterComponent<CCoinsAcquireFX>("CCoinsAcquireFX");
    RegisterComponent<CDailyMissionPopup>("CDailyMissionPopup");
    RegisterComponent<CDailyRewardPopup>("CDailyRewardPopup");
    RegisterComponent<CFocusPopup>("CFocusPopup");
    RegisterComponent<CFreeRewardPopup>("CFreeRewardPopup");
    RegisterComponent<CRewardAcquirePopup>("CRewardAcquirePopup");
    RegisterComponent<CSaleCoinsAcquirePopup>("CSaleCoinsAcquirePopup");
    RegisterComponent<CSaleCoinsPopup>("CSaleCoinsPopup");
    RegisterComponent<CSettingsPopup>("CSettingsPopup");
    RegisterComponent<CStoreContents>("CStoreContents");
    RegisterComponent<CStorePopup>("CStorePopup");
    RegisterComponent<CSyncPopup>("CSyncPopup");
    RegisterComponent<CTutorialPopup>("CTutorialPopup");
}
