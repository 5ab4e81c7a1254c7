// There is one way to draw, a picture times a colour, so these assets are small.
#pragma once

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"

namespace engine {

// An SVG picture that is only ever stretched whole.
class Texture final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".svg"};

    Texture(std::string path, resources::File file) : Asset(std::move(path)), svg_(std::move(file.bytes)) {}

    const std::string& Svg() const { return svg_; }

private:
    std::string svg_;
};

// A tint, named by the file's field "color".
class Material final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};

    Material(std::string path, const resources::File& file);

    Color GetColor() const { return color_; }

private:
    Color color_ = kWhite;
};

class Shader final : public Asset {
public:
    using Asset::Asset;

    // "Default" is the only one; null for any other name.
    static std::shared_ptr<Shader> Find(std::string_view name);
};

}  // namespace engine
