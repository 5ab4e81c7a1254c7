#pragma once

#include <vector>

#include "framework/boot/boot_scene_manager.h"

// Asks for the listed permissions one after another. A refusal does not stop the chain.
class CPermissionSceneManager : public CBootSceneManager {
public:
    using PermissionCallback = std::function<void(const std::string&, bool)>;

    std::string SceneName() const override { return KCDefine::B_SCENE_N_PERMISSION; }
    std::vector<std::string>& PermissionList() { return m_oPermissionList; }

protected:
    engine::Routine OnStart() override;

    // Answers with (permission, granted).
    virtual void RequestPermission(const std::string& a_oPermission,
                                   const PermissionCallback& a_oCallback) = 0;

private:
    void CheckPermission();
    void OnReceivePermission(std::string a_oPermission, bool a_bIsSuccess);
    static void LoadNextScene();

    std::vector<std::string> m_oPermissionList;
};
