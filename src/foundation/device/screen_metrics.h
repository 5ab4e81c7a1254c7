// How the device's screen compares with the reference layout.
#pragma once

#include "platform/base/geometry.h"

namespace CAccess {

// In pixels; the safe area is measured from the bottom left.
engine::Vec3 ScreenSize();
engine::Box SafeArea();
float DPI();

// By how much a layout that fits the height must shrink to fit the width: 1 unless the screen is narrower
// than 9:16.
float ResolutionScale();

// The insets of the safe area, as fractions of the screen.
float UpScreenScale();
float DownScreenScale();
float LeftScreenScale();
float RightScreenScale();

// From density-independent units to pixels, and to reference pixels.
float GetBannerAdsScreenHeight(float a_fHeight);
float GetBannerAdsHeight(float a_fHeight);

}  // namespace CAccess
