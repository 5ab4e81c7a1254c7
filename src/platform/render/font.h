#pragma once

#include "platform/assets/asset.h"

namespace engine {

// A typeface: a JSON file that lists font files, each a fallback for what those before it cannot show.
class Font final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};
    static constexpr std::string_view kDefaultPath = "Fonts/Global/G_Font";

    Font(std::string path, const resources::File& file);
};

// Whether the UTF-8 text holds a Thai letter.
bool IsThai(std::string_view text);

}  // namespace engine
