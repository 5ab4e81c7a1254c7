// Limits of what the player may own, and of what a table row holds.
#pragma once

namespace KDefine {

inline constexpr int G_MAX_NUM_SALE_COINS = 0;
inline constexpr int G_MAX_NUM_ACQUIRE_FREE_REWARDS = 0;

// No interstitial is shown until this many levels are cleared, and this many chances were skipped.
inline constexpr int G_MAX_NUM_ADS_SKIP_CLEAR_INFOS = 5;
inline constexpr int G_MAX_TIMES_ADS_SKIP = 0;

// How many numbered keys ("NumItems_01", "NumItems_02", ...) are read from a row.
inline constexpr int G_MAX_NUM_TUTORIAL_STRS = 0;
inline constexpr int G_MAX_NUM_TARGET_KINDS = 1;
inline constexpr int G_MAX_NUM_UNLOCK_TARGET_KINDS = 1;
inline constexpr int G_MAX_NUM_SALE_ITEM_INFOS = 2;
inline constexpr int G_MAX_NUM_REWARD_ITEM_INFOS = 1;

}  // namespace KDefine
