/*
 * Waits one stage, lets the derived class show its splash, and loads the start scene when that
 * class calls LoadNextScene, setting up the offsets first.
 */
#pragma once

#include "framework/boot/boot_scene_manager.h"

class CSplashSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_SPLASH; }

protected:
    engine::Routine OnStart() override {
        co_await WaitStage();
        ShowSplash();
    }

    // Calls LoadNextScene when the splash is over.
    virtual void ShowSplash() = 0;

    void LoadNextScene() {
        SetupOffsets();
        LoadSingle(KCDefine::B_SCENE_N_START);
    }
};
