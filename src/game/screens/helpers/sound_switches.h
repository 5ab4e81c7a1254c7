// The music and effects switches, which the settings popup and the pause menu both offer.
#pragma once

#include "platform/ui/button.h"

namespace Func {

// Each inverts the stored setting, and saves it.
void ToggleBGSnd();
void ToggleFXSnds();

// Applies the stored settings to the sound manager, and shows them on the two buttons.
void UpdateSndBtnsState(const engine::Button* a_oBGSndBtn, const engine::Button* a_oFXSndsBtn);

// Sets the button's "IconImg", if there is such a thing, to the sprite of that name.
void SetBtnIcon(const engine::Button* a_oBtn, const char* a_oSpriteName);

}  // namespace Func
