// Constants of the title scene.
#pragma once

#include <map>

#include "game/core/records/define/episode_enums.h"
#include "platform/base/geometry.h"

namespace KDefine {

// Names must match the scene's objects exactly, as a mismatch shows only at run time.
inline constexpr const char* TS_OBJ_N_PLAY_BTN = "PlayBtn";
inline constexpr const char* TS_OBJ_N_PAGE_VIEW = "PageView";
inline constexpr const char* TS_OBJ_N_L_UIS_STAGE_PAGE_VIEW = "StagePageView";
inline constexpr const char* TS_OBJ_N_L_UIS_CHAPTER_PAGE_VIEW = "ChapterPageView";
inline constexpr const char* TS_OBJ_N_NUM_STARS_TEXT = "NumStarsText";
inline constexpr const char* TS_OBJ_N_NUM_COINS_TEXT = "NumCoinsText";
// The same text as TS_OBJ_N_CBM_UIS_STORE_BTN below, so a search by name alone cannot tell the two
// buttons apart.
inline constexpr const char* TS_OBJ_N_TM_UIS_STORE_BTN = "StoreBtn";
inline constexpr const char* TS_OBJ_N_LTM_UIS_LEVEL_TEXT = "LevelText";
inline constexpr const char* TS_OBJ_N_LTM_UIS_PREV_BTN = "PrevBtn";
inline constexpr const char* TS_OBJ_N_LTM_UIS_NEXT_BTN = "NextBtn";
inline constexpr const char* TS_OBJ_N_CBM_UIS_BACK_BTN = "BackBtn";
inline constexpr const char* TS_OBJ_N_CBM_UIS_SETTINGS_BTN = "SettingsBtn";
inline constexpr const char* TS_OBJ_N_CBM_UIS_HOME_BTN = "HomeBtn";
inline constexpr const char* TS_OBJ_N_CBM_UIS_STORE_BTN = "StoreBtn";
inline constexpr const char* TS_OBJ_N_CBM_UIS_EVENT_BTN = "EventBtn";

// The TS_OBJ_P_ constants are prefab paths, while the TS_OBJ_N_ ones above are object names.
inline constexpr const char* TS_OBJ_P_L_UIS_STAGE_PAGE = "Prefabs/TitleScene/TS_StagePage";
inline constexpr const char* TS_OBJ_P_L_UIS_PAGINATION = "Prefabs/TitleScene/TS_Pagination";
inline constexpr const char* TS_OBJ_P_L_UIS_CHAPTER_RECYCLE_VIEW = "Prefabs/TitleScene/TS_ChapterRecycleView";
inline constexpr const char* TS_OBJ_P_L_UIS_CHAPTER_SCROLLER_CELL_VIEW =
    "Prefabs/TitleScene/TS_ChapterScrollerCellView";

inline constexpr int TS_MAX_NUM_LEVELS_IN_ROW = 5;
// A multiple of the row length: 35 / 5 gives 7 full rows, and the 36th level opens a second page.
// Change the two together to keep the last row full.
inline constexpr int TS_MAX_NUM_LEVELS_IN_PAGE = 35;
inline constexpr float TS_HEIGHT_SCROLL_SNAP = 940.0f;

// {0} is the chapter's name, {1} the stage's.
inline constexpr const char* G_TEXT_FMT_STAGE = "<color=#ffc800>{0}</color>\n<size=30>{1}</size>";
// The first line of the stage format, in the same colour; a new colour has to go into both.
inline constexpr const char* G_TEXT_FMT_CHAPTER = "<color=#ffc800>{0}</color>";

// Colour parts run from 0 to 1, and dividing by 255.0f avoids integer division, which would turn
// 79 / 255 into 0. NORM has no entry, so a lookup must allow for a missing kind.
inline const std::map<EStageKinds, engine::Color> G_COLOR_SCROLLER_CELL_VIEWS{
    {EStageKinds::NORM_A, engine::kWhite},
    {EStageKinds::NORM_B, {79 / 255.0f, 1, 148 / 255.0f, 1}},
    {EStageKinds::NORM_C, {196 / 255.0f, 195 / 255.0f, 1, 1}},
    {EStageKinds::NORM_D, {1, 102 / 255.0f, 189 / 255.0f, 1}},
};

}  // namespace KDefine
