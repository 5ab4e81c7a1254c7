#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/element.h"

namespace engine {

// Tints, fades or switches off everything on and below its object at once.
class Group final : public Element, public tween::Tintable {
public:
    void Read(Fields& fields) override;
    void Shape(Appearance& appearance) const override { appearance.tint *= color_; }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override;
    // While it is not interactable, its graphics still catch hits and no handler hears of them.
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Whether no group on or above the object has switched it off.
    static bool Allows(const Object* object);

private:
    Color color_ = kWhite;
    bool interactable_ = true;
};

}  // namespace engine
