#pragma once

#include <array>

namespace KCDefine {

// The boot chain, in its order.
inline constexpr const char* B_SCENE_N_INIT = "00.InitScene";
inline constexpr const char* B_SCENE_N_SPLASH = "01.SplashScene";
inline constexpr const char* B_SCENE_N_START = "01.StartScene";
inline constexpr const char* B_SCENE_N_SETUP = "01.SetupScene";
inline constexpr const char* B_SCENE_N_AGREE = "01.AgreeScene";
inline constexpr const char* B_SCENE_N_LATE_SETUP = "01.LateSetupScene";
inline constexpr const char* B_SCENE_N_PERMISSION = "01.PermissionScene";
inline constexpr const char* B_SCENE_N_INTRO = "01.IntroScene";

inline constexpr const char* B_SCENE_N_TITLE = "02.TitleScene";
inline constexpr const char* B_SCENE_N_GAME = "03.GameScene";
inline constexpr const char* B_SCENE_N_OVERLAY = "00.OverlayScene";
inline constexpr const char* B_SCENE_N_LOADING = "01.LoadingScene";
inline constexpr const char* B_SCENE_N_SAMPLE = "00.SampleScene";
inline constexpr const char* B_SCENE_N_LEVEL_EDITOR = "91.LevelEditorScene";

// Every scene that the game loads. A scene of another name, opened directly, is the engine's alone.
inline constexpr std::array B_SCENE_N_ALL = {
    B_SCENE_N_INIT,       B_SCENE_N_SPLASH,     B_SCENE_N_START,  B_SCENE_N_SETUP,       B_SCENE_N_AGREE,
    B_SCENE_N_LATE_SETUP, B_SCENE_N_PERMISSION, B_SCENE_N_INTRO,  B_SCENE_N_TITLE,       B_SCENE_N_GAME,
    B_SCENE_N_OVERLAY,    B_SCENE_N_LOADING,    B_SCENE_N_SAMPLE, B_SCENE_N_LEVEL_EDITOR};

// Seconds before each stage of a boot step, and of the fade between scenes.
inline constexpr float B_DELAY_BOOT_STAGE = 0.15f;
inline constexpr float B_DURATION_SCREEN_FADE = 0.15f;

}  // namespace KCDefine
