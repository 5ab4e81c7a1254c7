// Text broken into lines and shaped. It understands "\n", <color=#rrggbb>...</color> and <size=N>...</size>.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/render/font.h"

namespace engine {

enum class TextAlign { kLeft, kCenter, kRight };

struct TextStyle {
    std::shared_ptr<Font> font;
    // The em size, in local units.
    float size = 32;
    float line_spacing = 1;
    // Of the lines among each other.
    TextAlign align = TextAlign::kCenter;
    // Lines are broken so as not to pass this; 0 breaks them only at "\n".
    float wrap_width = 0;
};

class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    // The box around all lines, in local units.
    Vec2 Size() const;
};

}  // namespace engine
