#pragma once

#include "framework/boot/boot_scene_manager.h"

namespace engine {
class Image;
}

// Makes the managers, and loads the configuration, the common tables and the common records.
class CInitSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_INIT; }

protected:
    bool IsEnableStart() const override { return !IsInit(); }
    engine::Routine OnStart() override;

    // An override calls this first. What it throws stops the boot.
    virtual void Setup();
    virtual engine::Image* CreateBlindImg(const std::string& a_oName, engine::Object* a_oParent);

private:
    void SetupBlindUIs();
};
