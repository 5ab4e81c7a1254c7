/*
 * Gives names to the fixed colours of buttons, backgrounds, screen fades and log lines. Components
 * run from 0 to 1 in the order red, green, blue, alpha, and some names are aliases of others, so
 * changing one colour can change several uses.
 */
#pragma once

#include "platform/base/geometry.h"

namespace KCDefine {

inline constexpr engine::Color U_COLOR_TRANSPARENT{0, 0, 0, 0};

// The tints of a button.
inline constexpr engine::Color U_COLOR_NORM = engine::kWhite;
// Selected and highlighted buttons look the same as normal ones; only the pressed and disabled
// tints are darker.
inline constexpr engine::Color U_COLOR_SEL = engine::kWhite;
inline constexpr engine::Color U_COLOR_HIGHLIGHT = engine::kWhite;
inline constexpr engine::Color U_COLOR_PRESS{0.75f, 0.75f, 0.75f, 1};
inline constexpr engine::Color U_COLOR_DISABLE{0.58f, 0.58f, 0.58f, 1};

inline constexpr engine::Color U_COLOR_BLIND_UIS = engine::kBlack;
inline constexpr engine::Color U_COLOR_CAMERA_BG = engine::kBlack;
inline constexpr engine::Color U_COLOR_SCREEN_FADE_IN = engine::kBlack;
inline constexpr engine::Color U_COLOR_SCREEN_FADE_OUT = U_COLOR_TRANSPARENT;
inline constexpr engine::Color U_COLOR_POPUP_BG{0, 0, 0, 0.75f};
inline constexpr engine::Color U_COLOR_INDICATOR_BG{0, 0, 0, 0.75f};
// Eighths-of-a-byte precision: 41, 76 and 148 divided by 255.
inline constexpr engine::Color SS_COLOR_CLEAR{0.16078432f, 0.29803923f, 0.5803922f, 1};

inline constexpr engine::Color B_LOG_COLOR_WARNING{1, 0.64705884f, 0, 1};
inline constexpr engine::Color B_LOG_COLOR_ERROR{1, 0, 0, 1};
inline constexpr engine::Color B_LOG_COLOR_SETUP{1, 0, 1, 1};
inline constexpr engine::Color B_LOG_COLOR_PLUGIN{1, 1, 0, 1};
inline constexpr engine::Color B_LOG_COLOR_PLATFORM_INFO{1, 0, 0, 1};

}  // namespace KCDefine
