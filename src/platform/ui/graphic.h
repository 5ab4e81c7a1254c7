#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {

// Base of what a canvas draws. It fills its object's rectangle, which it makes if there is none.
class Graphic : public Component, public tween::Tintable {
public:
    void Read(Fields& fields) override;

    Color GetColor() const override;
    void SetColor(Color color) override;
    // A graphic that catches hits does so even where it is transparent.
    bool CatchesHits() const;
    void SetCatchesHits(bool catches);
};

}  // namespace engine
