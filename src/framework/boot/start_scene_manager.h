#pragma once

#include <vector>

#include "framework/boot/boot_scene_manager.h"

// Counts the launch and preloads. Its scene stays under the rest of the chain, and hears of each step.
class CStartSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_START; }
    void OnCreate() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oParams) override;

protected:
    engine::Routine OnStart() override;

    virtual void OnReceiveStartSceneEvent(EStartSceneEvent a_eEvent) = 0;
    // An override calls this first.
    virtual void Setup();

    std::vector<std::string> m_oSpriteAtlasList;
    std::map<std::string, int> m_oMaxNumDuplicateFXSndsDict;
};
