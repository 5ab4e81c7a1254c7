// The game's images, sounds and sprite atlases.
#pragma once

namespace KDefine {

// The settings images come in pairs, where the off image has the name of the on image with a 0 at
// its end: G_UI_Bgm and G_UI_Bgm0.
inline constexpr const char* G_IMG_P_SETTINGS_P_BG_SND_ON = "G_UI_Bgm";
inline constexpr const char* G_IMG_P_SETTINGS_P_BG_SND_OFF = "G_UI_Bgm0";
inline constexpr const char* G_IMG_P_SETTINGS_P_FX_SNDS_ON = "G_UI_Sfx";
inline constexpr const char* G_IMG_P_SETTINGS_P_FX_SNDS_OFF = "G_UI_Sfx0";
inline constexpr const char* G_IMG_P_SETTINGS_P_NOTI_ON = "G_UI_Notice";
inline constexpr const char* G_IMG_P_SETTINGS_P_NOTI_OFF = "G_UI_Notice0";
// The button images are bare names like those above, without a folder, but start with UI_ instead
// of G_UI_.
inline constexpr const char* G_IMG_P_BLUE_BTN = "UI_Btn_Bg_Blue";
inline constexpr const char* G_IMG_P_PURPLE_BTN = "UI_Btn_Bg_Purple";
inline constexpr const char* G_IMG_P_ORANGE_BTN = "UI_Btn_Bg_Orange";

// The sounds are given as paths with folders and without a file extension, unlike the bare image
// names.
inline constexpr const char* G_SND_P_PLAY_BG = "Sounds/Global/G_PlayBG";
inline constexpr const char* G_SND_P_FLOW_BREAK = "Sounds/Global/G_FlowBreak";
inline constexpr const char* G_SND_P_FLOW_CONNECT = "Sounds/Global/G_FlowConnect";
inline constexpr const char* G_SND_P_COINS_ACQUIRE = "Sounds/Global/G_CoinsAcquire";
// Three texts that are easily mixed up: G_Clear, G_ClearFail and G_ClearLevel are separate sounds.
inline constexpr const char* G_SND_P_CLEAR = "Sounds/Global/G_Clear";
inline constexpr const char* G_SND_P_CLEAR_FAIL = "Sounds/Global/G_ClearFail";
inline constexpr const char* G_SND_P_CLEAR_LEVEL = "Sounds/Global/G_ClearLevel";

// The number in each constant is the one in its path. They run from 02 to 09, so a loop over the
// atlases cannot start at 01 with these names.
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_02 = "SpriteAtlases/Global/G_SpriteAtlas_02";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_03 = "SpriteAtlases/Global/G_SpriteAtlas_03";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_04 = "SpriteAtlases/Global/G_SpriteAtlas_04";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_05 = "SpriteAtlases/Global/G_SpriteAtlas_05";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_06 = "SpriteAtlases/Global/G_SpriteAtlas_06";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_07 = "SpriteAtlases/Global/G_SpriteAtlas_07";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_08 = "SpriteAtlases/Global/G_SpriteAtlas_08";
inline constexpr const char* G_ASSET_P_SPRITE_ATLAS_09 = "SpriteAtlases/Global/G_SpriteAtlas_09";

}  // namespace KDefine
