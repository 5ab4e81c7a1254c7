#pragma once

#include "platform/base/geometry.h"
#include "platform/tween/tween.h"
#include "platform/ui/element.h"

namespace engine {

// Base of what a canvas draws. It fills its object's rectangle, which it makes if there is none.
class Graphic : public Element, public tween::Tintable {
public:
    void Read(Fields& fields) override;
    void OnCreate() override;
    void Shape(Appearance& appearance) const override { appearance.graphic = this; }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override;
    // A graphic that catches hits does so even where it is transparent.
    bool CatchesHits() const { return catches_hits_; }
    void SetCatchesHits(bool catches) { catches_hits_ = catches; }

    // `appearance` has been begun and its clip set; `color` is its own times the tint.
    virtual void Draw(DrawList& list, const Appearance& appearance, Color color) const = 0;

private:
    Color color_ = kWhite;
    bool catches_hits_ = true;
};

}  // namespace engine
