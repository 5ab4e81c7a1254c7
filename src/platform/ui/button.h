#pragma once

#include "platform/base/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace engine {

// Shows its state by tinting the graphics on and below its object.
class Button final : public Element, public PressHandler, public ClickHandler {
public:
    void Read(Fields& fields) override;
    void OnDisable() override { pressed_ = false; }
    void Shape(Appearance& appearance) const override;

    // One that is not interactable still takes the press, and does nothing with it.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    void SetDisabledColor(Color color);
    // The first graphic on or below its object.
    Graphic* TargetGraphic() const;

    Event<>& Clicked() { return clicked_; }
    // Adds the click's listener of the component that the button serves, after removing every listener when
    // `reset`. A button serves one component: while it serves another, the listener is refused and an error
    // names the button and both, for which of them answered would otherwise hang on the order of their hooks.
    void Listen(const Component& owner, Event<>::Listener listener, bool reset = true);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Color pressed_color_{0.75f, 0.75f, 0.75f, 1};
    Color disabled_color_{0.58f, 0.58f, 0.58f, 1};
    Event<> clicked_;
    // Null when it serves none, or one that is gone.
    Handle<const Component> owner_;
};

}  // namespace engine
