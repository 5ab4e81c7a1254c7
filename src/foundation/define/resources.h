// The resource paths of everything but templates. A resource path carries no extension.
#pragma once

namespace KCDefine {

// Configuration assets.
inline constexpr const char* U_ASSET_P_G_BUILD_INFO_TABLE = "Scriptables/Global/G_BuildInfoTable";
// These constants are plain character pointers, so == between two of them compares addresses, not
// text. Wrap one in std::string or std::string_view to compare or to append to it.
inline constexpr const char* U_ASSET_P_G_BUILD_OPTS_TABLE = "Scriptables/Global/G_BuildOptsTable";
inline constexpr const char* U_ASSET_P_G_DEFINE_SYMBOL_TABLE = "Scriptables/Global/G_DefineSymbolTable";
inline constexpr const char* U_ASSET_P_G_PROJ_INFO_TABLE = "Scriptables/Global/G_ProjInfoTable";
inline constexpr const char* U_ASSET_P_G_DEVICE_INFO_TABLE = "Scriptables/Global/G_DeviceInfoTable";
inline constexpr const char* U_ASSET_P_G_PLUGIN_INFO_TABLE = "Scriptables/Global/G_PluginInfoTable";
inline constexpr const char* U_ASSET_P_G_PRODUCT_INFO_TABLE = "Scriptables/Global/G_ProductInfoTable";
// From here to the tutorial table, each asset has a JSON table of the same file name under
// Tables/Global, listed below.
inline constexpr const char* U_ASSET_P_G_SALE_ITEM_INFO_TABLE = "Scriptables/Global/G_SaleItemInfoTable";
inline constexpr const char* U_ASSET_P_G_SALE_PRODUCT_INFO_TABLE =
    "Scriptables/Global/G_SaleProductInfoTable";
inline constexpr const char* U_ASSET_P_G_MISSION_INFO_TABLE = "Scriptables/Global/G_MissionInfoTable";
inline constexpr const char* U_ASSET_P_G_REWARD_INFO_TABLE = "Scriptables/Global/G_RewardInfoTable";
inline constexpr const char* U_ASSET_P_G_EPISODE_INFO_TABLE = "Scriptables/Global/G_EpisodeInfoTable";
inline constexpr const char* U_ASSET_P_G_TUTORIAL_INFO_TABLE = "Scriptables/Global/G_TutorialInfoTable";

// The JSON tables that are merged over the configuration assets of their names.
inline constexpr const char* U_TABLE_P_G_SALE_ITEM_INFO = "Tables/Global/G_SaleItemInfoTable";
// Keep the last part of each path equal to that of its asset above. The runtime path functions in
// file_paths.cpp also append .json to these, so an extension added here would be doubled there.
inline constexpr const char* U_TABLE_P_G_SALE_PRODUCT_INFO = "Tables/Global/G_SaleProductInfoTable";
inline constexpr const char* U_TABLE_P_G_MISSION_INFO = "Tables/Global/G_MissionInfoTable";
inline constexpr const char* U_TABLE_P_G_REWARD_INFO = "Tables/Global/G_RewardInfoTable";
inline constexpr const char* U_TABLE_P_G_EPISODE_INFO = "Tables/Global/G_EpisodeInfoTable";
inline constexpr const char* U_TABLE_P_G_TUTORIAL_INFO = "Tables/Global/G_TutorialInfoTable";

// The level index, and a level's file by its unique ID plus 1.
inline constexpr const char* U_TABLE_P_G_LEVEL_INFO = "Tables/Global/LevelInfo/G_LevelInfoTable";
// The number is padded with zeros to nine digits: unique ID 0 becomes 1 and gives
// G_LevelInfo_000000001, and ID 41 gives G_LevelInfo_000000042. Forgetting the plus 1 opens the
// file of the level before.
inline constexpr const char* U_DATA_P_FMT_G_LEVEL_INFO = "Tables/Global/LevelInfo/G_LevelInfo_{0:000000000}";

// The value table.
inline constexpr const char* U_TABLE_P_G_COMMON_VAL = "Tables/Global/ValueInfo/G_ValTable_Common";
// Takes the table's file name and a suffix: G_ValTable_Common and Korean give
// Tables/Global/ValueInfo/G_ValTable_Common_Korean.
inline constexpr const char* U_TABLE_P_FMT_G_COMMON_VAL = "Tables/Global/ValueInfo/{0}_{1}";
// The same result with the table's name already fixed, so the suffix is argument 0 here and
// argument 1 in the pattern above.
inline constexpr const char* U_TABLE_P_FMT_G_LOCALIZE_COMMON_VAL =
    "Tables/Global/ValueInfo/G_ValTable_Common_{0}";
// An alias, so the base table follows when the common table's path changes.
inline constexpr const char* U_BASE_TABLE_P_G_LOCALIZE_COMMON_VAL = U_TABLE_P_G_COMMON_VAL;

// The string table.
inline constexpr const char* U_TABLE_P_G_COMMON_STR = "Tables/Global/StringInfo/G_StrTable_Common";
// Works as the value table's pattern does, but in the StringInfo folder.
inline constexpr const char* U_TABLE_P_FMT_G_COMMON_STR = "Tables/Global/StringInfo/{0}_{1}";
// Filling in English gives exactly U_TABLE_P_G_ENGLISH_COMMON_STR, and Korean gives the Korean
// path. The patterns and the two written-out paths must change together, or the same language
// would be looked for in two places.
inline constexpr const char* U_TABLE_P_FMT_G_LOCALIZE_COMMON_STR =
    "Tables/Global/StringInfo/G_StrTable_Common_{0}";
inline constexpr const char* U_BASE_TABLE_P_G_LOCALIZE_COMMON_STR = U_TABLE_P_G_COMMON_STR;
inline constexpr const char* U_TABLE_P_G_KOREAN_COMMON_STR =
    "Tables/Global/StringInfo/G_StrTable_Common_Korean";
inline constexpr const char* U_TABLE_P_G_ENGLISH_COMMON_STR =
    "Tables/Global/StringInfo/G_StrTable_Common_English";

// Texts.
inline constexpr const char* U_DATA_P_G_GAME_CONFIG = "Datas/Global/G_GameConfig";
// Like the game config above, this gets its .json extension only in the runtime path function,
// where it is read from outside the resources.
inline constexpr const char* U_DATA_P_G_BUILD_VER_CONFIG = "Datas/Global/G_BuildVerConfig";
// The language is part of this path and the next one, with no placeholder to fill, so they name
// the Korean texts whatever language is in use.
inline constexpr const char* AS_DATA_P_SERVICES = "Datas/AgreeScene/AS_Services_Korean";
inline constexpr const char* AS_DATA_P_PRIVACY = "Datas/AgreeScene/AS_Privacy_Korean";

// Sounds.
inline constexpr const char* U_SND_P_G_TOUCH_BEGIN = "Sounds/Global/G_TouchBegin";
inline constexpr const char* U_SND_P_G_TOUCH_END = "Sounds/Global/G_TouchEnd";
inline constexpr const char* U_SND_P_G_POPUP_SHOW = "Sounds/Global/G_PopupShow";
inline constexpr const char* U_SND_P_G_POPUP_CLOSE = "Sounds/Global/G_PopupClose";

// Pictures, fonts and drawing settings.
inline constexpr const char* U_IMG_P_G_SPLASH = "Images/Global/G_Splash";
inline constexpr const char* U_IMG_P_G_WHITE = "Images/Global/G_White";
inline constexpr const char* U_FONT_P_G_THAI = "Fonts/Global/G_ThaiFont";
inline constexpr const char* U_ASSET_P_G_SPRITE_ATLAS_01 = "SpriteAtlases/Global/G_SpriteAtlas_01";
inline constexpr const char* U_ASSET_P_LIGHTING_SETTINGS = "Settings/Utility/U_LightingSettings";
inline constexpr const char* U_PIPELINE_P_G_UNIVERSAL_RP_ASSET = "Pipelines/Global/G_Pipeline";
inline constexpr const char* U_PIPELINE_P_G_UNIVERSAL_RP_RENDER_DATA = "Pipelines/Global/G_RenderData";
// A separate resource from G_RenderData above, so a setting changed in one does not carry over to
// the other.
inline constexpr const char* U_PIPELINE_P_G_UNIVERSAL_RP_SSAO_RENDER_DATA =
    "Pipelines/Global/G_OcclusionRenderData";

}  // namespace KCDefine
