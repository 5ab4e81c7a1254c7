// Texts, pictures, buttons and pagers. Each helper does nothing for null, so a screen may lack a part.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/scene/search.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
class Pager;
}

namespace CAccessExtension {

constexpr engine::Color ExGetAlphaColor(engine::Color a_stSender, float a_fAlpha) {
    return {a_stSender.r, a_stSender.g, a_stSender.b, a_fAlpha};
}

}  // namespace CAccessExtension

namespace CExtension {

// Each also does nothing for a component that has no such property.
void ExSetColor(engine::Component* a_oSender, engine::Color a_stColor);
void ExSetSprite(engine::Component* a_oSender, const std::shared_ptr<engine::Sprite>& a_oSprite);
void ExSetText(engine::Component* a_oSender, const std::string& a_oStr);

void ExSetRaycastTarget(engine::Graphic* a_oSender, bool a_bIsEnable);

template <class T>
void ExSetRaycastTarget(engine::Object* a_oSender, bool a_bIsEnable) {
    ExSetRaycastTarget(ExGetComponent<T>(a_oSender), a_bIsEnable);
}

void ExSetInteractable(engine::Button* a_oSender, bool a_bIsEnable);

template <class T>
void ExSetInteractable(engine::Object* a_oSender, bool a_bIsEnable) {
    ExSetInteractable(ExGetComponent<T>(a_oSender), a_bIsEnable);
}

// The reset removes the listeners that were added before. `a_oOwner` is the component whose handler it is,
// the one that the button serves: `engine::Button::Listen` refuses a second.
void ExAddListener(engine::Button* a_oSender, const engine::Component& a_oOwner,
                   std::function<void()> a_oCallback, bool a_bIsReset = true);
void ExSetDisableColor(engine::Button* a_oSender, engine::Color a_stColor);

// With their dots.
void ExRemovePages(engine::Pager* a_oSender);

}  // namespace CExtension

namespace CFunc {

// Makes the object's canvas an overlay that shows the whole reference screen. Throws engine::Error when it
// lacks a canvas or a scaler.
void SetupScreenUIs(engine::Object* a_oScreenUIs, int a_nSortingOrder);

}  // namespace CFunc
