/*
 * Answers questions about the device and passes requests to the engine. A permission request is
 * polled through a repeating deferred call, whose closing call alone reports to the caller.
 */
#include "foundation/device/device.h"

#include "foundation/scene/deferred_calls.h"

namespace CAccess {

bool IsEditor() {
    const engine::Platform ePlatform = engine::device::GetPlatform();
    return ePlatform == engine::Platform::kMacEditor || ePlatform == engine::Platform::kWindowsEditor;
}

bool IsMobile() {
    const engine::Platform ePlatform = engine::device::GetPlatform();
    return ePlatform == engine::Platform::kAndroid || ePlatform == engine::Platform::kIos;
}

bool IsEnablePermission(std::string_view a_oPermission) {
    return engine::device::HasPermission(a_oPermission);
}

EDeviceType DeviceType() {
    return EDeviceType::PHONE;
}

bool IsEnableShowConsentView() {
    return false;
}

bool IsSupportsHapticFeedback() {
    return true;
}

}  // namespace CAccess

namespace CFunc {
namespace {

constexpr float kPermissionStep = 0.25f;
constexpr float kPermissionTimeout = 1;

}  // namespace

void SetupQuality(EQualityLevel a_eQualityLevel, bool a_bIsApplyExpensiveChange) {
    engine::DeviceRequests& stRequests = engine::device::Requests();
    // AUTO is 6 in the enum but goes out as 0, the number VERY_LOW also has; HIGH goes out as 3.
    stRequests.quality_level = a_eQualityLevel == EQualityLevel::AUTO ? 0 : static_cast<int>(a_eQualityLevel);
    stRequests.apply_expensive_changes = a_bIsApplyExpensiveChange;
}

void RequestPermission(engine::Component* a_oComponent, const std::string& a_oPermission,
                       const std::function<void(const std::string&, bool)>& a_oCallback, bool a_bIsRealtime) {
    // Without a component or a permission name the callback is not called at all.
    if (!a_oComponent || a_oPermission.empty()) {
        return;
    }
    const auto oPoll = [a_oPermission, a_oCallback](engine::Component*, bool a_bIsComplete) {
        const bool bIsGranted = CAccess::IsEnablePermission(a_oPermission);
        // Only the closing call answers, so the callback hears one result however many polls ran
        // before it.
        if (a_bIsComplete && a_oCallback) {
            a_oCallback(a_oPermission, bIsGranted);
        }
        // Once granted, this ends the repetition, and the closing call follows at once.
        return !bIsGranted;
    };
    if (CAccess::IsEnablePermission(a_oPermission)) {
        // Already granted: the poll is run as its own closing call, with no request and no wait.
        oPoll(a_oComponent, true);
        return;
    }
    engine::device::RequestPermission(a_oPermission);
    CExtension::ExRepeatCallFunc(a_oComponent, oPoll, kPermissionStep, kPermissionTimeout, a_bIsRealtime);
}

}  // namespace CFunc
