#pragma once

#include "framework/boot/boot_scene_manager.h"

// Asks for consent to the terms, once, where the country requires it.
class CAgreeSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_AGREE; }

protected:
    engine::Routine OnStart() override;

    // Both call LoadNextScene when the player has agreed.
    virtual void ShowNormAgreePopup(const std::string& a_oServices, const std::string& a_oPrivacy) = 0;
    virtual void ShowEUAgreePopup(const std::string& a_oServicesURL, const std::string& a_oPrivacyURL) = 0;

    // Records the consent.
    static void LoadNextScene();
};
