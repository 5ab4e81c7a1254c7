#pragma once

#include "framework/boot/boot_scene_manager.h"

// Ends the chain: on to the title, or back to the scene that was opened directly.
class CIntroSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_INTRO; }

protected:
    bool IsEnableStart() const override { return IsAppInit(); }
    engine::Routine OnStart() override;

    // Leads on to LoadNextScene.
    virtual void Setup() {}
    void LoadNextScene();
};
