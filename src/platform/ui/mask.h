#pragma once

#include "platform/scene/component.h"

namespace engine {

// Clips drawing and hits of all below it to its rectangle; on a filled image, to the part that is filled.
class Mask final : public Component {
public:
    void Read(Fields& fields) override;

    // Whether the graphic on its own object is drawn.
    void SetShowsGraphic(bool shows);
};

}  // namespace engine
