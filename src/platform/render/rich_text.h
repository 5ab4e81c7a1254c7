#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace engine {

struct RichCharacter {
    char32_t code = 0;
    // Its UTF-8, within the text that was parsed.
    std::string_view bytes;
    float size = 0;
    std::optional<Color> color;
};

// Takes the <color> and <size> tags out of the text. Any other tag, and one that is malformed, is plain text.
std::vector<RichCharacter> ParseRichText(std::string_view text, float size);

}  // namespace engine
