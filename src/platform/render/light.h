#pragma once

#include "platform/scene/component.h"

namespace engine {

// A scene's light. Sprites, lines and UI are unlit, so it only carries its settings.
class Light final : public Component {
public:
    enum class Shadows { kNone, kHard, kSoft };

    void Read(Fields& fields) override;

    bool is_directional = true;
    Shadows shadows = Shadows::kNone;
};

}  // namespace engine
