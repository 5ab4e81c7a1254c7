#pragma once

#include "platform/base/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace engine {

// Shows its state by tinting the graphics on and below its object.
class Button final : public Component, public PressHandler, public ClickHandler {
public:
    void Read(Fields& fields) override;

    // One that is not interactable still takes the press, and does nothing with it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void SetDisabledColor(Color color);
    // The first graphic on or below its object.
    Graphic* TargetGraphic() const;

    Event<>& Clicked();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
};

}  // namespace engine
