// Constants of the play scene.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace KDefine {

// The names are plain text that must match the scene's objects letter for letter; the compiler
// cannot notice when one of the two is renamed.
inline constexpr const char* GS_OBJ_N_ENGINE = "Engine";
inline constexpr const char* GS_OBJ_N_B_UIS_BG_SND_BTN = "BGSndBtn";
inline constexpr const char* GS_OBJ_N_B_UIS_FX_SNDS_BTN = "FXSndsBtn";
// The same text as GS_OBJ_N_BM_UIS_SETTINGS_BTN below, so the name alone does not tell the two
// buttons apart.
inline constexpr const char* GS_OBJ_N_B_UIS_SETTINGS_BTN = "SettingsBtn";
inline constexpr const char* GS_OBJ_N_C_UIS_CLEAR_TEXT = "ClearText";
inline constexpr const char* GS_OBJ_N_C_UIS_CLEAR_IMG = "ClearImg";
inline constexpr const char* GS_OBJ_N_S_UIS_MOVE_TIMES_TEXT = "MoveTimesText";
inline constexpr const char* GS_OBJ_N_S_UIS_BEST_TIMES_TEXT = "BestTimesText";
inline constexpr const char* GS_OBJ_N_S_UIS_PROGRESS_TEXT = "ProgressText";
inline constexpr const char* GS_OBJ_N_TM_UIS_SIZE_TEXT = "SizeText";
// The object is called "LevelText", without the NUM of the constant.
inline constexpr const char* GS_OBJ_N_TM_UIS_LEVEL_NUM_TEXT = "LevelText";
inline constexpr const char* GS_OBJ_N_TM_UIS_PREV_BTN = "PrevBtn";
inline constexpr const char* GS_OBJ_N_TM_UIS_NEXT_BTN = "NextBtn";
inline constexpr const char* GS_OBJ_N_BM_UIS_HINT_PRICE_TEXT = "PriceText";
inline constexpr const char* GS_OBJ_N_BM_UIS_SETTINGS_BTN = "SettingsBtn";
inline constexpr const char* GS_OBJ_N_BM_UIS_CANCEL_BTN = "CancelBtn";
inline constexpr const char* GS_OBJ_N_BM_UIS_RESET_BTN = "ResetBtn";
inline constexpr const char* GS_OBJ_N_BM_UIS_REWARD_BTN = "RewardBtn";
inline constexpr const char* GS_OBJ_N_BM_UIS_HINT_BTN = "HintBtn";

inline constexpr float GS_DURATION_BLIND_UIS_ANI = 0.35f;
// This offset and the next lie along the y axis alone, 20 and 90 units.
inline constexpr engine::Vec3 GS_OFFSET_STATE_UIS{0, 20, 0};
inline constexpr engine::Vec3 GS_OFFSET_TIME_LIMIT_UIS{0, 90, 0};

// Literal texts, not keys of the string table. The size, now ten, is deduced, so code that goes by
// size() takes in an added word by itself.
inline constexpr std::array GS_STR_CLEARS{"FANTASTIC!", "BEAUTIFUL!", "SUPER!",     "AMAZING!",
                                          "WONDERFUL!", "BRAVO!",     "NICE WORK!", "CRAZY GOOD!",
                                          "THUMBS UP!", "AWESOME!"};

}  // namespace KDefine
