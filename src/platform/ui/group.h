#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {

// Tints, fades or switches off everything on and below its object at once.
class Group final : public Component, public tween::Tintable {
public:
    void Read(Fields& fields) override;

    Color GetColor() const override;
    void SetColor(Color color) override;
    // While it is not interactable, its graphics still catch hits and no handler hears of them.
    void SetInteractable(bool interactable);
};

}  // namespace engine
