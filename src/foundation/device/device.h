// What kind of device this is, and what the app may ask of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/enums.h"
#include "platform/host/device.h"
#include "platform/scene/component.h"

namespace CAccess {

bool IsEditor();
bool IsMobile();
bool IsEnablePermission(std::string_view a_oPermission);

// These three are the same on every device that this build runs on.
EDeviceType DeviceType();
bool IsEnableShowConsentView();
bool IsSupportsHapticFeedback();

}  // namespace CAccess

namespace CAccessExtension {

constexpr bool ExIsValid(engine::Language a_eSender) {
    return a_eSender >= engine::Language{} && a_eSender < engine::Language::kUnknown;
}

}  // namespace CAccessExtension

namespace CFunc {

void SetupQuality(EQualityLevel a_eQualityLevel, bool a_bIsApplyExpensiveChange = false);

// Answers once with (permission, granted): at once if it is granted already, else as soon as it is, or after
// about a second. The wait is a deferred call on the component.
void RequestPermission(engine::Component* a_oComponent, const std::string& a_oPermission,
                       const std::function<void(const std::string&, bool)>& a_oCallback,
                       bool a_bIsRealtime = false);

}  // namespace CFunc
