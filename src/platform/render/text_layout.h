// Text broken into lines and shaped. It understands "\n", <color=#rrggbb>...</color> and <size=N>...</size>.
#pragma once

#include <memory>
#include <optional>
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
    // A stretch of one line in one face, size and colour.
    struct Run {
        std::string text;
        std::shared_ptr<Face> face;
        float size = 0;
        std::optional<Color> color;
        // The left end of its baseline, from the layout's upper left corner.
        Vec2 origin;
        float width = 0;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    const std::vector<Run>& Runs() const { return runs_; }

    // The box around all lines, in local units.
    Vec2 Size() const { return size_; }

private:
    void AddLine(std::vector<Run> line, const TextStyle& style);

    std::vector<Run> runs_;
    Vec2 size_;
};

}  // namespace engine
