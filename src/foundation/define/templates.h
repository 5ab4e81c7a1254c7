// The resource paths of object templates.
#pragma once

namespace KCDefine {

// The boot scenes and the title.
inline constexpr const char* IS_OBJ_P_SCREEN_BLIND_UIS = "Prefabs/InitScene/IS_ScreenBlindUIs";
// A pointer marked inline and constexpr is one object shared by every source file that includes
// the header. The paths carry no file extension, and the compiler checks none of them against the
// resources, so moving or renaming a template means editing its string here too.
inline constexpr const char* IS_OBJ_P_SCREEN_BLIND_IMG = "Prefabs/InitScene/IS_ScreenBlindImg";
// SS leads the names of templates from two folders, StartScene here and SetupScene just below, so
// the prefix alone does not tell where a template lies. Read the folder in the path.
inline constexpr const char* SS_OBJ_P_LOADING_TEXT = "Prefabs/StartScene/SS_LoadingText";
inline constexpr const char* SS_OBJ_P_LOADING_GAUGE = "Prefabs/StartScene/SS_LoadingGauge";
inline constexpr const char* SS_OBJ_P_SCREEN_DEBUG_UIS = "Prefabs/SetupScene/SS_ScreenDebugUIs";
inline constexpr const char* SS_OBJ_P_SCREEN_POPUP_UIS = "Prefabs/SetupScene/SS_ScreenPopupUIs";
inline constexpr const char* SS_OBJ_P_SCREEN_TOPMOST_UIS = "Prefabs/SetupScene/SS_ScreenTopmostUIs";
inline constexpr const char* SS_OBJ_P_SCREEN_ABS_UIS = "Prefabs/SetupScene/SS_ScreenAbsUIs";
// Each orientation has a template of its own. The constants make no choice between them, so the
// code that opens the popup has to pick the path.
inline constexpr const char* AS_OBJ_P_LANDSCAPE_AGREE_POPUP = "Prefabs/AgreeScene/AS_LandscapeAgreePopup";
inline constexpr const char* AS_OBJ_P_PORTRAIT_AGREE_POPUP = "Prefabs/AgreeScene/AS_PortraitAgreePopup";
// LSS goes with the LateSetupScene folder and is not to be confused with the SS of SetupScene.
inline constexpr const char* LSS_OBJ_P_TRACKING_DESC_POPUP = "Prefabs/LateSetupScene/LSS_TrackingDescPopup";
inline constexpr const char* TS_OBJ_P_VER_TEXT = "Prefabs/TitleScene/TS_VerText";

// Sound sources.
inline constexpr const char* U_OBJ_P_G_BG_SND = "Prefabs/Global/Sound/G_BGSnd";
inline constexpr const char* U_OBJ_P_G_FX_SND = "Prefabs/Global/Sound/G_FXSnd";

// Popups.
inline constexpr const char* U_OBJ_P_G_ALERT_POPUP = "Prefabs/Global/Popup/G_AlertPopup";
// The G after U_OBJ_P marks a template under Prefabs/Global. The names without it, further down,
// lie under Prefabs/Utility.
inline constexpr const char* U_OBJ_P_G_TOAST_POPUP = "Prefabs/Global/Popup/G_ToastPopup";
inline constexpr const char* U_OBJ_P_G_STORE_POPUP = "Prefabs/Global/Popup/G_StorePopup";
inline constexpr const char* U_OBJ_P_G_SETTINGS_POPUP = "Prefabs/Global/Popup/G_SettingsPopup";
inline constexpr const char* U_OBJ_P_G_SYNC_POPUP = "Prefabs/Global/Popup/G_SyncPopup";
inline constexpr const char* U_OBJ_P_G_DAILY_MISSION_POPUP = "Prefabs/Global/Popup/G_DailyMissionPopup";
inline constexpr const char* U_OBJ_P_G_FREE_REWARD_POPUP = "Prefabs/Global/Popup/G_FreeRewardPopup";
inline constexpr const char* U_OBJ_P_G_DAILY_REWARD_POPUP = "Prefabs/Global/Popup/G_DailyRewardPopup";
// The constant says CHANGES while the template is called SaleCoins. Only the string finds the
// resource, so search by path here and do not derive it from the constant's name.
inline constexpr const char* U_OBJ_P_G_CHANGES_POPUP = "Prefabs/Global/Popup/G_SaleCoinsPopup";
inline constexpr const char* U_OBJ_P_G_REWARD_ACQUIRE_POPUP = "Prefabs/Global/Popup/G_RewardAcquirePopup";
// As with the popup above, CHANGES in the name goes with SaleCoins in the path; the two belong to
// the same pair.
inline constexpr const char* U_OBJ_P_G_CHANGES_ACQUIRE_POPUP = "Prefabs/Global/Popup/G_SaleCoinsAcquirePopup";
inline constexpr const char* U_OBJ_P_G_CONTINUE_POPUP = "Prefabs/Global/Popup/G_ContinuePopup";
inline constexpr const char* U_OBJ_P_G_RESULT_POPUP = "Prefabs/Global/Popup/G_ResultPopup";
inline constexpr const char* U_OBJ_P_G_FOCUS_POPUP = "Prefabs/Global/Popup/G_FocusPopup";
inline constexpr const char* U_OBJ_P_G_TUTORIAL_POPUP = "Prefabs/Global/Popup/G_TutorialPopup";

// Layers that swallow input.
inline constexpr const char* U_OBJ_P_G_DRAG_RESPONDER = "Prefabs/Global/UI/Responder/G_DragResponder";
inline constexpr const char* U_OBJ_P_G_TOUCH_RESPONDER = "Prefabs/Global/UI/Responder/G_TouchResponder";

// Building blocks.
inline constexpr const char* U_OBJ_P_TEXT = "Prefabs/Utility/UI/Text/U_Text";
inline constexpr const char* U_OBJ_P_LOCALIZE_TEXT = "Prefabs/Utility/UI/Text/U_LocalizeText";

// The ten button names are put together from parts: the content (Text, LocalizeText, Img, ImgText
// or ImgLocalizeText), then Scale or nothing, then Btn. ImgLocalizeText with Scale thus gives
// U_ImgLocalizeTextScaleBtn. A new kind of content needs two entries to keep the scheme complete.
inline constexpr const char* U_OBJ_P_TEXT_BTN = "Prefabs/Utility/UI/Button/U_TextBtn";
inline constexpr const char* U_OBJ_P_TEXT_SCALE_BTN = "Prefabs/Utility/UI/Button/U_TextScaleBtn";
inline constexpr const char* U_OBJ_P_LOCALIZE_TEXT_BTN = "Prefabs/Utility/UI/Button/U_LocalizeTextBtn";
inline constexpr const char* U_OBJ_P_LOCALIZE_TEXT_SCALE_BTN =
    "Prefabs/Utility/UI/Button/U_LocalizeTextScaleBtn";
inline constexpr const char* U_OBJ_P_IMG_BTN = "Prefabs/Utility/UI/Button/U_ImgBtn";
inline constexpr const char* U_OBJ_P_IMG_SCALE_BTN = "Prefabs/Utility/UI/Button/U_ImgScaleBtn";
inline constexpr const char* U_OBJ_P_IMG_TEXT_BTN = "Prefabs/Utility/UI/Button/U_ImgTextBtn";
inline constexpr const char* U_OBJ_P_IMG_TEXT_SCALE_BTN = "Prefabs/Utility/UI/Button/U_ImgTextScaleBtn";
inline constexpr const char* U_OBJ_P_IMG_LOCALIZE_TEXT_BTN = "Prefabs/Utility/UI/Button/U_ImgLocalizeTextBtn";
inline constexpr const char* U_OBJ_P_IMG_LOCALIZE_TEXT_SCALE_BTN =
    "Prefabs/Utility/UI/Button/U_ImgLocalizeTextScaleBtn";

inline constexpr const char* U_OBJ_P_IMG = "Prefabs/Utility/UI/Image/U_Img";
inline constexpr const char* U_OBJ_P_RAW_IMG = "Prefabs/Utility/UI/Image/U_RawImg";
inline constexpr const char* U_OBJ_P_FOCUS_IMG = "Prefabs/Utility/UI/Image/U_FocusImg";
inline constexpr const char* U_OBJ_P_GAUGE_IMG = "Prefabs/Utility/UI/Image/U_GaugeImg";

inline constexpr const char* U_OBJ_P_INPUT_FIELD = "Prefabs/Utility/UI/Input/U_InputField";
inline constexpr const char* U_OBJ_P_DROPDOWN = "Prefabs/Utility/UI/Input/U_Dropdown";

inline constexpr const char* U_OBJ_P_PAGE_VIEW = "Prefabs/Utility/UI/ScrollView/U_PageView";
inline constexpr const char* U_OBJ_P_SCROLL_VIEW = "Prefabs/Utility/UI/ScrollView/U_ScrollView";
inline constexpr const char* U_OBJ_P_RECYCLE_VIEW = "Prefabs/Utility/UI/ScrollView/U_RecycleView";

// FX means a visual effect here, from the FX folder, whereas the FX in U_OBJ_P_G_FX_SND belongs to
// a sound source.
inline constexpr const char* U_OBJ_P_LINE_FX = "Prefabs/Utility/FX/U_LineFX";
inline constexpr const char* U_OBJ_P_PARTICLE_FX = "Prefabs/Utility/FX/U_ParticleFX";

// The sprite lies in the 2D folder, apart from the images above, which lie under UI.
inline constexpr const char* U_OBJ_P_SPRITE = "Prefabs/Utility/2D/U_Sprite";

inline constexpr const char* U_OBJ_P_FPS_COUNTER = "Prefabs/Utility/External/U_FPSCounter";
inline constexpr const char* U_OBJ_P_TIMER_MANAGER = "Prefabs/Utility/External/U_TimerManager";
inline constexpr const char* U_OBJ_P_DEBUG_CONSOLE = "Prefabs/Utility/External/U_DebugConsole";
inline constexpr const char* U_OBJ_P_DEBUG_LOG_ITEM = "Prefabs/Utility/External/U_DebugLogItem";

}  // namespace KCDefine
