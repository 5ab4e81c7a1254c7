// The managers that the game's scenes after the boot chain derive from.
#pragma once

#include "framework/core/scene_manager.h"

// A scene that may be left from under a popup: it starts at time scale 1, and fades in real time.
class CInteractiveSceneManager : public CSceneManager {
public:
    void OnCreate() override;

protected:
    bool IsRealtimeFadeInAni() const override { return true; }
    bool IsRealtimeFadeOutAni() const override { return true; }
};

class CTitleSceneManager : public CInteractiveSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_TITLE; }
};

class CGameSceneManager : public CInteractiveSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_GAME; }
    void OnCreate() override;

protected:
    // What the board is built under.
    engine::Handle<engine::Object> m_oBlockObjs;
    // Behind all other UI, it takes the touches that nothing else does.
    engine::Handle<engine::Object> m_oBGTouchResponder;

private:
    void SetupBlockObjs();
    void SetupBGTouchResponder();
};

class COverlaySceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_OVERLAY; }
};

class CSampleSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_SAMPLE; }
};
