// Constants of the popups and of the coin flight. A popup is known to be open by its object name.
#pragma once

namespace KDefine {

// Since the name marks a popup as open, it has to be unique among the popups, and whoever creates
// one and whoever looks for it must use the same constant.
inline constexpr const char* G_OBJ_N_STORE_POPUP = "StorePopup";
inline constexpr const char* G_OBJ_N_SETTINGS_POPUP = "SettingsPopup";
inline constexpr const char* G_OBJ_N_SYNC_POPUP = "SyncPopup";
inline constexpr const char* G_OBJ_N_DAILY_MISSION_POPUP = "DailyMissionPopup";
inline constexpr const char* G_OBJ_N_FREE_REWARD_POPUP = "FreeRewardPopup";
inline constexpr const char* G_OBJ_N_DAILY_REWARD_POPUP = "DailyRewardPopup";
inline constexpr const char* G_OBJ_N_SALE_COINS_POPUP = "SaleCoinsPopup";
inline constexpr const char* G_OBJ_N_REWARD_ACQUIRE_POPUP = "RewardAcquirePopup";
inline constexpr const char* G_OBJ_N_SALE_COINS_ACQUIRE_POPUP = "SaleCoinsAcquirePopup";
inline constexpr const char* G_OBJ_N_CONTINUE_POPUP = "ContinuePopup";
inline constexpr const char* G_OBJ_N_RESULT_POPUP = "ResultPopup";
inline constexpr const char* G_OBJ_N_FOCUS_POPUP = "FocusPopup";
inline constexpr const char* G_OBJ_N_TUTORIAL_POPUP = "TutorialPopup";
inline constexpr const char* G_OBJ_N_COINS_ACQUIRE_FX = "CoinsAcquireFX";

// A prefab path, unlike the object name above: its last part has a G_ prefix that the name lacks,
// so neither can replace the other.
inline constexpr const char* G_OBJ_P_COINS_ACQUIRE_FX = "Prefabs/Global/FX/G_CoinsAcquireFX";

// A factor, where 1 would leave the image's size as it is.
inline constexpr float G_SCALE_RESULT_P_STARS_IMG = 2.5f;
inline constexpr float G_DURATION_RESULT_P_ANI = 0.5f;
// With 0.1 against 0.75 below, coins that start one delay apart are in the air together.
inline constexpr float G_DELAY_COINS_ACQUIRE_FX = 0.1f;
inline constexpr float G_DURATION_COINS_ACQUIRE_FX = 0.75f;

}  // namespace KDefine
