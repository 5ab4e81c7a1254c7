#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"

namespace engine {

// An SVG picture. It is rasterised when it is drawn, at the size it has on screen.
class Sprite final : public Asset, public std::enable_shared_from_this<Sprite> {
public:
    static constexpr std::string_view kExtensions[] = {".svg"};

    Sprite(std::string path, resources::File file);

    // Plain white, 1 x 1, and named "Sprite".
    static std::shared_ptr<Sprite> White();

    // In local units.
    Vec2 Size() const { return size_; }
    // The edges that keep their size when it is stretched: the root element's "data-slice".
    const Insets& Slices() const { return slices_; }
    // Solid white from edge to edge, which the root element says with "data-plain": it is filled, not copied.
    bool IsPlain() const { return is_plain_; }
    // Its SVG text, stretched to that many pixels.
    std::string SvgAt(Int2 pixels) const;

private:
    std::string svg_;
    // Where the root element's attributes end.
    std::size_t root_end_ = 0;
    bool has_view_box_ = false;
    bool is_plain_ = false;
    Vec2 size_;
    Insets slices_;
};

// The sprites of one folder, named by the file's field "folder".
class SpriteAtlas final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};

    SpriteAtlas(std::string path, const resources::File& file);

    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    // Where its sprites' files lie.
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
