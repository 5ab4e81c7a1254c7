#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/assets/asset.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// One font file.
class Face final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".ttf", ".otf"};

    struct Glyphs {
        // White; the caller frees it. Null when the text takes no room.
        SDL_Surface* surface;
        // Pixels from the surface's top.
        int baseline;
    };

    Face(std::string path, resources::File file);

    bool Has(char32_t character) const;
    // In ems, so that a layout is the same at every density.
    float Width(const std::string& text) const;
    Glyphs Render(const std::string& text, float pixel_size) const;

private:
    using Opened = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Opened Open(const std::string& file_name) const;

    std::string bytes_;
    // Two, since a change of size empties a font's glyph cache.
    Opened measuring_;
    Opened drawing_;
    // Shaping is slow, and a counter shows the same few texts again and again.
    mutable std::unordered_map<std::string, int> widths_;
};

}  // namespace engine
