#include "platform/render/sprite.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "platform/assets/data_asset.h"
#include "platform/assets/fields.h"
#include "platform/base/error.h"

namespace engine {
namespace {

// The text from the start of the attribute's value on; a failed stream when the tag lacks it.
std::istringstream Attribute(std::string_view tag, std::string_view name) {
    for (const char space : {' ', '\n'}) {
        if (const std::size_t at = tag.find(fmt::format("{}{}=", space, name)); at != tag.npos) {
            return std::istringstream(std::string(tag.substr(std::min(at + name.size() + 3, tag.size()))));
        }
    }
    std::istringstream absent;
    absent.setstate(std::ios::failbit);
    return absent;
}

}  // namespace

Sprite::Sprite(std::string path, resources::File file) : Asset(std::move(path)), svg_(std::move(file.bytes)) {
    const std::size_t root = svg_.find("<svg");
    root_end_ = svg_.find('>', root);
    const auto tag = root_end_ == svg_.npos ? "" : std::string_view(svg_).substr(root, root_end_ - root);
    if (!(Attribute(tag, "width") >> size_.x) || !(Attribute(tag, "height") >> size_.y) || size_.x <= 0 ||
        size_.y <= 0) {
        throw Error(file.name + ": expected an <svg> element with a width and a height");
    }
    // The rasteriser would draw what comes before the cut, and leave the rest out without a word.
    if (!std::string_view(svg_).substr(0, svg_.find_last_not_of(" \t\r\n") + 1).ends_with("</svg>")) {
        throw Error(file.name + ": cut short: it does not end with </svg>");
    }
    has_view_box_ = !Attribute(tag, "viewBox").fail();
    is_plain_ = !Attribute(tag, "data-plain").fail();

    if (auto slices = Attribute(tag, "data-slice")) {
        auto& [left, top, right, bottom] = slices_;
        if (!(slices >> left >> top >> right >> bottom) || std::min({left, top, right, bottom}) < 0 ||
            left + right > size_.x || top + bottom > size_.y) {
            throw Error(file.name + ": data-slice must be \"left top right bottom\", within the picture");
        }
    }
}

std::shared_ptr<Sprite> Sprite::White() {
    return std::make_shared<Sprite>(
        "Sprite",
        resources::File{
            "Sprite.svg",
            R"(<svg width="1" height="1" data-plain="true"><rect width="1" height="1" fill="#fff"/></svg>)"});
}

std::string Sprite::SvgAt(Int2 pixels) const {
    // The rasteriser takes the last of two attributes with one name.
    const std::string view_box =
        has_view_box_ ? "" : fmt::format(R"( viewBox="0 0 {} {}")", size_.x, size_.y);
    return std::string(svg_).insert(
        root_end_,
        fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none")", view_box, pixels.x, pixels.y));
}

SpriteAtlas::SpriteAtlas(std::string path, const resources::File& file) : Asset(std::move(path)) {
    DataAsset(Path(), file).Read([&](Fields& fields) {
        if (!fields.Read("folder", folder_)) {
            fields.Fail("expected the field \"folder\"");
        }
    });
    sprites_ = assets::LoadAll<Sprite>(folder_);
    // Its sprites would be looked for by name in vain, and the error would not say where they were to be.
    if (sprites_.empty()) {
        throw Error(fmt::format("{}: the folder \"{}\" holds no pictures", file.name, folder_));
    }
}

}  // namespace engine
