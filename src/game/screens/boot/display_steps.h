// What the player sees of the boot: the splash, and then the loading text and gauge.
#pragma once

#include "framework/boot/intro_scene_manager.h"
#include "framework/boot/splash_scene_manager.h"
#include "framework/boot/start_scene_manager.h"
#include "framework/core/loading_scene_manager.h"
#include "framework/ui/gauge_handler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CSubSplashSceneManager : public CSplashSceneManager {
public:
    void OnCreate() override;

protected:
    engine::Color ClearColor() const override { return KCDefine::SS_COLOR_CLEAR; }
    void ShowSplash() override;

private:
    engine::Handle<engine::Image> m_oSplashImg;
};

class CSubStartSceneManager : public CStartSceneManager {
public:
    void OnCreate() override;
    void OnUpdate(float a_fDeltaTime) override;

protected:
    void Setup() override;
    void OnReceiveStartSceneEvent(EStartSceneEvent a_eEvent) override;

private:
    void UpdateUIsState();

    int m_nNumDots = 0;
    float m_fSkipTime = 0;
    // As far as the gauge may fill: each step of the chain raises it.
    float m_fMaxPercent = 0;
    engine::Handle<engine::Text> m_oLoadingText;
    engine::Handle<CGaugeHandler> m_oGaugeHandler;
};

class CSubIntroSceneManager : public CIntroSceneManager {
protected:
    void Setup() override { LoadNextScene(); }
};

class CSubLoadingSceneManager : public CLoadingSceneManager {
protected:
    void OnLoadSceneAsync(const engine::SceneOperation&, bool) override {}
};
