// The framework's enums. Each opens with NONE and closes with MAX_VAL; what lies between is valid.
#pragma once

#include <type_traits>

#include "foundation/named_enum.h"

enum class EQualityLevel : int { NONE = -1, VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH, ULTRA, AUTO, MAX_VAL };
enum class EValType : int { NONE = -1, INT, FLT, STR, MAX_VAL };
enum class EAniType : int { NONE = -1, SCALE, DROPDOWN, SLIDE_LEFT, SLIDE_RIGHT, MAX_VAL };

// The player's test group.
NAMED_ENUM(EUserType, NONE = -1, USER_A, USER_B, MAX_VAL);
NAMED_ENUM(EDeviceType, NONE = -1, PHONE, TABLET, MAX_VAL);

enum class EAnalyticsType : int {
    NONE = -1,
    FLURRY,
    FIREBASE,
    APPS_FLYER,
    GAME_ANALYTICS,
    SINGULAR,
    MAX_VAL
};
enum class EVibrateType : int { NONE = -1, SELECTION, NOTIFICATION, IMPACT, MAX_VAL };
enum class EVibrateStyle : int { NONE = -1, LIGHT, MEDIUM, HEAVY, MAX_VAL };
enum class ENavStackEvent : int { NONE = -1, TOP, REMOVE, BACK_KEY_DOWN, MAX_VAL };

// Broadcast before each step of the boot chain loads.
enum class EStartSceneEvent : int {
    NONE = -1,
    LOAD_SETUP_SCENE,
    LOAD_AGREE_SCENE,
    LOAD_LATE_SETUP_SCENE,
    LOAD_PERMISSION_SCENE,
    LOAD_INTRO_SCENE,
    MAX_VAL
};

enum class EAgreePopupType : int { NONE = -1, NORM, EU, MAX_VAL };
NAMED_ENUM(EBannerAdsPos, NONE = -1, UP, DOWN, MAX_VAL);
NAMED_ENUM(EAdsType, NONE = -1, ADMOB, IRON_SRC, APP_LOVIN, MAX_VAL);

namespace CAccessExtension {

template <class T>
requires std::is_enum_v<T> && requires {
    T::MAX_VAL;
}
constexpr bool ExIsValid(T a_eSender) {
    return a_eSender > T::NONE && a_eSender < T::MAX_VAL;
}

}  // namespace CAccessExtension
