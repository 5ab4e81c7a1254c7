/*
 * Keeps rasterised sprites and rendered text as textures, keyed by source and pixel size, and
 * frees the longest unused when they outgrow a budget. A sprite wanted at a new size may be shown
 * for one frame by a picture of a similar size, while a redraw is requested to make the right one.
 * Every lookup stamps its picture with the current frame, and EndFrame, called once after
 * painting, relies on these stamps.
 */
#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/base/redraw.h"
#include "platform/render/face.h"
#include "platform/render/rasterise.h"

namespace engine {
namespace {

// Past the budget, a third of it is freed. What the current frame shows always stays.
constexpr long kBudgetBytes = 12 << 20;
// A stand-in may be this much smaller than what it stands in for, and this much larger.
constexpr float kMinStandInScale = 0.75f;
constexpr float kMaxStandInScale = 2;

// Must give the same result at upload and in EndFrame, or `bytes_` would drift; so a picture's
// size may not change once it is cached.
long BytesOf(const Picture& picture) {
    constexpr long kOverhead = 512;
    return 4L * picture.size.x * picture.size.y + kOverhead;
}

}  // namespace

const Picture& PictureCache::OfSprite(const Sprite& sprite, Vec2 local_size, Int2 pixels, bool exact) {
    // A sprite without slices looks the same at any local size, so all its sizes share the key (0,
    // 0).
    const Int2 shape = sprite.Slices() == Insets{} ? Int2(0) : Int2(local_size);
    // Height comes before width, so that FindStandIn can search a range of heights.
    const SpriteKey key{&sprite, shape.x, shape.y, pixels.y, pixels.x};
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        return Use(found->second);
    }
    if (Picture* stand_in = exact || stood_in_before_.contains(key) ? nullptr : FindStandIn(key)) {
        stood_in_now_.insert(key);
        RequestRedraw();
        return Use(*stand_in);
    }
    const float edge_scale = std::max(pixels.x / local_size.x, pixels.y / local_size.y);
    // The picture shares ownership of the sprite, so the bare pointer in the key cannot come to
    // mean another sprite at the same address.
    return Use(sprites_[key] =
                   Upload(Rasterise(sprite, pixels, edge_scale).get(), sprite.shared_from_this()));
}

Picture* PictureCache::FindStandIn(const SpriteKey& key) {
    // For a height of 100 the range covers 75 to 200. Width is then checked only for being too
    // small, and of two heights equally near the lower wins.
    const auto [sprite, local_x, local_y, height, width] = key;
    const auto first =
        sprites_.lower_bound({sprite, local_x, local_y, std::ceil(height * kMinStandInScale), 0});
    const auto last = sprites_.lower_bound({sprite, local_x, local_y, height * kMaxStandInScale + 1, 0});
    Picture* nearest = nullptr;
    for (auto each = first; each != last; ++each) {
        Picture& picture = each->second;
        if (picture.size.x >= width * kMinStandInScale &&
            (!nearest || std::abs(picture.size.y - height) < std::abs(nearest->size.y - height))) {
            nearest = &picture;
        }
    }
    return nearest;
}

const Picture& PictureCache::OfText(const TextLayout::Run& run, float pixel_size) {
    const Face* face = run.face.get();
    // Nearby sizes share a picture: 20.3 pixels rounds to 41 halves and is rendered at 20.5.
    const int half_pixels = static_cast<int>(std::lround(pixel_size * 2));
    if (const auto found = texts_.find(std::tie(face, half_pixels, run.text)); found != texts_.end()) {
        return Use(found->second);
    }
    const Face::Glyphs glyphs = face->Render(run.text, half_pixels / 2.0f);
    // Text without a surface is cached too, as a picture without a texture, so it is not rendered
    // again.
    Picture& picture = texts_[{face, half_pixels, run.text}] =
        Upload(Owned<SDL_Surface>(glyphs.surface).get(), run.face);
    picture.baseline = glyphs.baseline;
    return Use(picture);
}

Picture PictureCache::Upload(SDL_Surface* surface, std::shared_ptr<const Asset> source) {
    Picture picture{.source = std::move(source)};
    if (surface) {
        picture.texture = Own(SDL_CreateTextureFromSurface(renderer_, surface), picture.source->Path());
        picture.size = {surface->w, surface->h};
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    }
    bytes_ += BytesOf(picture);
    return picture;
}

const Picture& PictureCache::Use(Picture& picture) const {
    picture.last_used = frame_;
    return picture;
}

void PictureCache::EndFrame() {
    stood_in_before_ = std::exchange(stood_in_now_, {});
    if (bytes_ > kBudgetBytes) {
        std::map<long, long> bytes_by_last_use;
        const auto count = [&](const auto& entry) {
            bytes_by_last_use[entry.second.last_used] += BytesOf(entry.second);
        };
        std::ranges::for_each(sprites_, count);
        std::ranges::for_each(texts_, count);

        long stale_up_to = -1;
        // Goes from the oldest frame on. With 13 MiB held, 2 from frame 3, 4 from frame 7 and 7
        // from the current one, dropping frame 3 leaves 11, still above 8, so frame 7 goes too.
        for (const auto& [last_used, bytes] : bytes_by_last_use) {
            if (last_used < frame_ && bytes_ > kBudgetBytes * 2 / 3) {
                stale_up_to = last_used;
                bytes_ -= bytes;
            }
        }
        const auto is_stale = [&](const auto& entry) { return entry.second.last_used <= stale_up_to; };
        std::erase_if(sprites_, is_stale);
        std::erase_if(texts_, is_stale);
    }
    // Comes last, since the pictures just shown are spared for bearing the current number.
    ++frame_;
}

}  // namespace engine
