// What the phone and its services draw over the app: one canvas above all others, which outlasts every scene.
// From back to front it holds the banner, the spinner, the sheets and the toast. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object.h"

namespace engine::local {

// Made with the services, so that an overlay that cannot be made stops the start rather than a service.
void MakeOverlay();

// A translated clone of "Prefabs/Services/<name>" in one of the canvas's slots: "BannerSlot", "SheetSlot" or
// "ToastSlot".
Object* AddToOverlay(std::string_view slot, const std::string& name);

// The spinner takes no touches, and steps aside while a sheet is up.
void ShowSpinner(bool shown);

// Takes the place of the one that shows.
void ShowToast(const std::string& text);

}  // namespace engine::local
