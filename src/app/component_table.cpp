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
#include "platform/assets/component_types.h"

using engine::RegisterComponent;

void RegisterGameComponents() {
    // Framework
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
    RegisterComponent<CRewardAdsTouchInteractable>("CRewardAdsTouchInteractable");

    // Boot chain

    // Board

    // Title

    // Play

    // Store and other popups
}
