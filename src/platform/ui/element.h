#pragma once

#include <optional>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace engine {

class Graphic;

// How one object of a canvas is shown. It starts as its parent's, less the graphic.
struct Appearance {
    DrawOrder order;
    std::optional<Box> clip;
    Color tint = kWhite;
    const Graphic* graphic = nullptr;
    bool hides_graphic = false;
};

// A component that has a say in how its object, and all below it, is shown.
class Element : public Component {
public:
    virtual void Shape(Appearance& appearance) const = 0;
};

}  // namespace engine
