#pragma once

#include "platform/assets/asset.h"

namespace engine {

class Face;

// A typeface: a JSON file that lists font files, each a fallback for what those before it cannot show.
class Font final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};
    static constexpr std::string_view kDefaultPath = "Fonts/Global/G_Font";

    Font(std::string path, const resources::File& file);

    // The first that has the character, or else the first that could be read.
    std::shared_ptr<Face> FaceFor(char32_t character);

private:
    // The first face that can be read stands in for those before it, which are named in the log. When none
    // can, the font is refused for the first.
    void LoadFirstFace();
    std::shared_ptr<Face> LoadFace(std::size_t index) const;

    std::string file_name_;
    std::vector<std::string> face_paths_;
    // The first few of those: a fallback is large, and is loaded when a character needs it. One that could
    // not be read is null.
    std::vector<std::shared_ptr<Face>> faces_;
    std::shared_ptr<Face> first_face_;
};

// Whether the UTF-8 text holds a Thai letter.
bool IsThai(std::string_view text);

}  // namespace engine
