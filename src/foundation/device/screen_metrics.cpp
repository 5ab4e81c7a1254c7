/*
 * Derives layout scales, safe area insets and banner heights from the engine's screen values,
 * reading them afresh on each call.
 */
#include "foundation/device/screen_metrics.h"

#include <algorithm>

#include "foundation/define/screen.h"
#include "platform/host/device.h"

namespace CAccess {
namespace {

// The density at which a density-independent unit is one pixel.
constexpr float kBaseDPI = 160;

}  // namespace

engine::Vec3 ScreenSize() {
    return {engine::device::ScreenSize(), 0};
}

engine::Box SafeArea() {
    return engine::device::SafeArea();
}

float DPI() {
    return engine::device::Dpi();
}

float ResolutionScale() {
    // The width a layout of full height would need. At 9:16, a 1080 by 2400 screen needs 1350 and
    // gives a scale of 0.8.
    const float fFitWidth = ScreenSize().y * (KCDefine::B_SCREEN_SIZE.x / KCDefine::B_SCREEN_SIZE.y);
    return std::min(ScreenSize().x / fFitWidth, 1.0f);
}

float UpScreenScale() {
    return (ScreenSize().y - SafeArea().max.y) / ScreenSize().y;
}

float DownScreenScale() {
    return SafeArea().min.y / ScreenSize().y;
}

float LeftScreenScale() {
    return SafeArea().min.x / ScreenSize().x;
}

float RightScreenScale() {
    return (ScreenSize().x - SafeArea().max.x) / ScreenSize().x;
}

float GetBannerAdsScreenHeight(float a_fHeight) {
    // At 320 DPI, a height of 50 becomes 100 pixels.
    return a_fHeight * DPI() / kBaseDPI;
}

float GetBannerAdsHeight(float a_fHeight) {
    // Dividing by the resolution scale offsets the shrinking of the layout.
    return KCDefine::B_SCREEN_SIZE.y / ScreenSize().y * GetBannerAdsScreenHeight(a_fHeight) /
           ResolutionScale();
}

}  // namespace CAccess
