// Analytics events and their parameters. Reports are keyed by these texts, so even a misspelt one stays.
#pragma once

#include <array>

#include "foundation/enums.h"

namespace KDefine {

// Firebase tells event names apart by letter case, so the capitals here and the small letters from
// "user" on are both part of the names.
inline constexpr const char* L_LOG_N_LAUNCH = "Launch";
inline constexpr const char* L_LOG_N_AGREE = "Agree";
inline constexpr const char* L_LOG_N_SPLASH = "Splash";
inline constexpr const char* L_LOG_N_USER = "user";
inline constexpr const char* L_LOG_N_I_SCENE_PLAY = "i_scene_play";
inline constexpr const char* L_LOG_N_I_SCENE_CLEAR = "i_scene_clear";
inline constexpr const char* L_LOG_N_I_SCENE_FAIL = "i_scene_fail";
inline constexpr const char* L_LOG_N_C_SCENE_CLEAR = "c_scene_clear";
inline constexpr const char* L_LOG_N_C_SCENE_FAIL = "c_scene_fail";
inline constexpr const char* L_LOG_N_C_ITEM_GET = "c_item_get";
inline constexpr const char* L_LOG_N_C_ITEM_USE = "c_item_use";
inline constexpr const char* L_LOG_N_I_APP_OPEN = "i_app_open";
inline constexpr const char* L_LOG_N_I_AD_REWARD_VIEW = "i_ad_rewerd_view";
inline constexpr const char* L_LOG_N_I_AD_INTERSTITIAL_VIEW = "i_ad_interstitial_view";

// The constants of this pair say TIME while the reported texts say date; reports know only the
// text.
inline constexpr const char* L_LOG_KEY_LOG_TIME = "log_date";
inline constexpr const char* L_LOG_KEY_INSTALL_TIME = "install_date";
// OPTS_A to OPTS_D stand for option1 to option4, in that order.
inline constexpr const char* L_LOG_KEY_OPTS_A = "option1";
inline constexpr const char* L_LOG_KEY_OPTS_B = "option2";
inline constexpr const char* L_LOG_KEY_OPTS_C = "option3";
inline constexpr const char* L_LOG_KEY_OPTS_D = "option4";

// A milestone event is sent when its counter reaches these.
inline constexpr float G_TIMES_APP_OPEN_SKIP = 10.0f;
// A float like its neighbours, though it is compared with a count; 3.0f and 20.0f are exact, so
// whole numbers compare without rounding.
inline constexpr float G_TIMES_REWARD_ADS_SKIP = 3.0f;
inline constexpr float G_TIMES_FULLSCREEN_ADS_SKIP = 20.0f;

// The array takes its size from its entries, so a service is added by naming it here, with no
// count to change.
inline constexpr std::array G_ANALYTICS_TYPE_LOG_ENABLES{EAnalyticsType::FIREBASE};
// A list of its own: a service added to the one above does not join this one, and Firebase stands
// in both.
inline constexpr std::array G_ANALYTICS_TYPE_PURCHASE_LOG_ENABLES{
    EAnalyticsType::FLURRY, EAnalyticsType::FIREBASE, EAnalyticsType::APPS_FLYER,
    EAnalyticsType::GAME_ANALYTICS, EAnalyticsType::SINGULAR};

}  // namespace KDefine
