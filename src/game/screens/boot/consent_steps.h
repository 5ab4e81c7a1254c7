// The game's share of the boot steps that ask something of the player.
#pragma once

#include "foundation/define/templates.h"
#include "framework/boot/agree_scene_manager.h"
#include "framework/boot/late_setup_scene_manager.h"
#include "framework/boot/permission_scene_manager.h"
#include "framework/ui/agree_popup.h"
#include "framework/ui/tracking_desc_popup.h"
#include "game/screens/helpers/sub_popups.h"

namespace Func {

// An object that is called like a function. It carries the popup's name and the path of its
// prefab, so a caller passes just the parent and the callbacks.
inline constexpr STPopupFactory<CAgreePopup> ShowAgreePopup{"AgreePopup",
                                                            KCDefine::AS_OBJ_P_PORTRAIT_AGREE_POPUP};
inline constexpr STPopupFactory<CTrackingDescPopup> ShowTrackingDescPopup{
    "TrackingDescPopup", KCDefine::LSS_OBJ_P_TRACKING_DESC_POPUP};

}  // namespace Func

class CSubAgreeSceneManager : public CAgreeSceneManager {
public:
    void OnCreate() override;

protected:
    void ShowNormAgreePopup(const std::string& a_oServices, const std::string& a_oPrivacy) override;
    void ShowEUAgreePopup(const std::string& a_oServicesURL, const std::string& a_oPrivacyURL) override;

private:
    void ShowAgreePopup(const CAgreePopup::STParams& a_stParams);
};

// Prepares purchases and ads and leads through the tracking popup to the consent view. The popup's
// callback is bound to this object, so the object must still exist when the popup answers.
class CSubLateSetupSceneManager : public CLateSetupSceneManager {
public:
    void OnCreate() override;

protected:
    void ShowTrackingDescPopup() override;
    void Setup() override;

private:
    // Null when the popup was skipped. Otherwise the popup is closed here.
    void OnReceiveTrackingDescPopupResult(CTrackingDescPopup* a_oSender);
};

// Adds the storage permissions to the base class's list and supplies the call that requests one.
class CSubPermissionSceneManager : public CPermissionSceneManager {
public:
    void OnCreate() override;

protected:
    void RequestPermission(const std::string& a_oPermission, const PermissionCallback& a_oCallback) override;
};
