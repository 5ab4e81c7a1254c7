#pragma once

#include "framework/boot/boot_scene_manager.h"

// Applies the device settings, makes the overlays, and asks the device for its ID and then its country. The
// chain goes on when both have been answered.
class CSetupSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_SETUP; }

protected:
    engine::Routine OnStart() override;

    // An override calls this first. What it throws stops the boot.
    virtual void Setup();

private:
    void OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg);
    void HandleGetDeviceIDMsg(const std::string& a_oMsg);
    static void HandleGetCountryCodeMsg(const std::string& a_oMsg);

    static void SetupPopupUIs();
    static void SetupTopmostUIs();
    static void SetupAbsUIs();
    static void SetupTimerManager();

    static inline engine::Handle<engine::Object> m_oTimerManager;
};
