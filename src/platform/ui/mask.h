#pragma once

#include "platform/ui/element.h"

namespace engine {

// Clips drawing and hits of all below it to its rectangle; on a filled image, to the part that is filled.
class Mask final : public Element {
public:
    void Read(Fields& fields) override;
    void OnCreate() override;
    void Shape(Appearance& appearance) const override;

    // Whether the graphic on its own object is drawn.
    void SetShowsGraphic(bool shows);

private:
    bool shows_graphic_ = true;
};

}  // namespace engine
