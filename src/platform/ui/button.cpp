/*
 * Multiplies a state colour into the tint of its object and passes clicks on to listeners. Pointer
 * handlers and setters change the state that Shape reads, while Listen ties the click event to one
 * component at a time.
 */
#include "platform/ui/button.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/assets/required.h"
#include "platform/base/log.h"
#include "platform/base/redraw.h"

namespace engine {

void Button::Read(Fields& fields) {
    fields.Read("interactable", interactable_);
    fields.Read("pressedColor", pressed_color_);
    fields.Read("disabledColor", disabled_color_);
}

void Button::Shape(Appearance& appearance) const {
    // Disabled wins over pressed, so a button switched off while held shows the disabled colour.
    if (!interactable_) {
        appearance.tint *= disabled_color_;
    } else if (pressed_) {
        appearance.tint *= pressed_color_;
    }
}

void Button::SetInteractable(bool interactable) {
    SetVisible(interactable_, interactable);
}

void Button::SetDisabledColor(Color color) {
    SetVisible(disabled_color_, color);
}

void Button::Listen(const Component& owner, Event<>::Listener listener, bool reset) {
    // A refused call returns before Clear, so the present owner's listeners stay.
    if (const Component* served = owner_; served && served != &owner) {
        Log(LogType::kError,
            fmt::format("{}: the button of {} is hooked by {} too", DescribeSpot(*GetObject()),
                        ComponentName(typeid(*served)), ComponentName(typeid(owner))));
        return;
    }
    owner_ = &owner;
    if (reset) {
        clicked_.Clear();
    }
    clicked_.Add(std::move(listener));
}

Graphic* Button::TargetGraphic() const {
    return GetObject()->GetInChildren<Graphic>();
}

void Button::OnPointerDown(const PointerEvent&) {
    SetVisible(pressed_, true);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetVisible(pressed_, false);
}

void Button::OnClick(const PointerEvent&) {
    // Checked at the click, so a button disabled during the press stays silent.
    if (interactable_) {
        clicked_.Raise();
    }
}

}  // namespace engine
