/*
 * Holds fixed values for ads, sign-in and session services, along with the list of EU country
 * codes.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records.h"
#include "platform/base/geometry.h"

namespace KCDefine {

// Two-letter ISO codes, with Greece as GR. The array's size is explicit: an extra code fails to
// compile until 27 is raised, while a removed one leaves an empty entry at the end.
inline constexpr std::array<std::string_view, 27> B_EU_COUNTRY_CODES{
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV",
    "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE"};

inline const STAdsRewardItemInfo U_INVALID_ADS_REWARD_ITEM_INFO{"", ""};

// In density-independent units.
inline constexpr engine::Vec3 U_SIZE_PHONE_BANNER_ADS{320, 50, 0};
inline constexpr engine::Vec3 U_SIZE_TABLET_BANNER_ADS{728, 90, 0};
inline constexpr engine::Int2 U_SIZE_IRON_SRC_BANNER_ADS{320, 50};

inline const std::vector<std::string> U_PERMISSIONS_FACEBOOK{"public_profile"};
inline constexpr std::chrono::seconds U_TIMEOUT_FIREBASE_SESSION{60};

}  // namespace KCDefine
