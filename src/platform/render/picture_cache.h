// Sprites and runs of text as textures, each at the size it has on screen, so that drawing it is a plain
// copy. What has gone longest unused makes room.
#pragma once

#include <map>
#include <set>
#include <tuple>

#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/text_layout.h"

namespace engine {

struct Picture {
    // Null for a run that takes no room.
    Owned<SDL_Texture> texture;
    Int2 size;
    // For text: pixels from the top.
    int baseline = 0;
    // Keeps the address in its key from being given to another asset.
    std::shared_ptr<const Asset> source;
    long last_used = 0;
};

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `local_size` is what the sprite is stretched over. While its size on screen keeps changing, a picture
    // of about that size stands in unless `exact`, and another frame is asked for.
    const Picture& OfSprite(const Sprite& sprite, Vec2 local_size, Int2 pixels, bool exact);
    const Picture& OfText(const TextLayout::Run& run, float pixel_size);

    void EndFrame();

private:
    // The sprite and, when it is sliced, its local size; then the height and width in pixels.
    using SpriteKey = std::tuple<const Sprite*, int, int, int, int>;
    // The face, the size in half pixels, and the text.
    using TextKey = std::tuple<const Face*, int, std::string>;

    Picture* FindStandIn(const SpriteKey& key);
    Picture Upload(SDL_Surface* surface, std::shared_ptr<const Asset> source);
    const Picture& Use(Picture& picture) const;

    SDL_Renderer* renderer_;
    std::map<SpriteKey, Picture> sprites_;
    std::map<TextKey, Picture, std::less<>> texts_;
    // The sizes that had a stand-in. One that is asked for again has come to rest.
    std::set<SpriteKey> stood_in_now_;
    std::set<SpriteKey> stood_in_before_;
    long frame_ = 0;
    long bytes_ = 0;
};

}  // namespace engine
