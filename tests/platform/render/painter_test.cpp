/*
 * Random scenes are drawn into memory surfaces by a software renderer, and the pixels are
 * compared. The painter repaints only what differs from the list it painted last, and Forget makes
 * it paint everything again. The main test changes one thing per frame and holds a painter that
 * remembers against one that is made to forget.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <random>

#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Target {
    static constexpr SDL_Rect kArea{0, 0, 360, 640};

    Uint32* Pixels() const { return static_cast<Uint32*>(surface->pixels); }
    std::vector<Uint32> Paint(DrawList& list) {
        painter.Paint(list, kArea);
        // The pixels are copied out, so a later Paint does not alter an earlier result. A row of
        // 360 four-byte pixels has no padding, which lets the whole area be read as one run.
        return {Pixels(), Pixels() + kArea.w * kArea.h};
    }

    // The order of these three matters: the renderer draws into the surface and the painter uses
    // the renderer, so they are made in this order and destroyed in reverse.
    Owned<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kArea.w, kArea.h, 32, SDL_PIXELFORMAT_RGB888)};
    Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Painter painter{renderer.get()};
};

class PainterTest : public test::EngineTest {
protected:
    struct Thing {
        int kind;
        Placement placement;
        Color color;
        bool is_clipped;
    };

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    // About a quarter of the things are turned and an eighth mirrored. The y axis is the x axis
    // turned by a right angle, so both have the same length.
    Thing MakeThing() {
        const float angle = random_() % 4 == 0 ? Between(-3, 3) : 0;
        const Vec2 x_axis = Vec2(std::cos(angle), std::sin(angle)) * Between(0.5f, 1.5f);
        const float side = random_() % 8 == 0 ? -1 : 1;
        return {static_cast<int>(random_() % 4),
                {x_axis, Vec2(-x_axis.y, x_axis.x) * side, {Between(-4, 4), Between(-7, 7)}},
                {Between(0, 1), Between(0, 1), 1, Between(0.3f, 1.5f)},
                random_() % 3 == 0};
    }

    void Collect(const std::vector<Thing>& things) {
        list_.Reset(kBlack);
        for (const auto& [kind, placement, color, is_clipped] : things) {
            // The clip is set anew for every thing, as it would otherwise carry over to the next.
            list_.SetClip(is_clipped ? std::optional(Box{{-2, -4}, {2, 4}}) : std::nullopt);
            if (kind < 2) {
                list_.AddSprite(kind == 0 ? nullptr : star_.get(), {{-1, -0.5f}, {1, 0.5f}}, placement,
                                color);
            } else if (kind == 2) {
                list_.AddText(text_, {0, 0}, placement, color);
            } else {
                list_.AddLine(points_, 0.3f, placement, {color, color});
            }
        }
    }

    // The fixed seed repeats the same sequence in every run, so a failing frame can be found
    // again.
    std::mt19937 random_{1};
    std::shared_ptr<Sprite> star_ = assets::Require<Sprite>("Images/UI/UI_Star");
    TextLayout text_{"Pipe", {.font = assets::Require<Font>(Font::kDefaultPath), .size = 0.6f}};
    std::vector<Vec3> points_{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    DrawList list_;
};

TEST_F(PainterTest, PaintingTheChangesGivesThePictureThatPaintingAllWould) {
    Target partly;
    Target wholly;
    std::vector<Thing> things(20);
    std::ranges::generate(things, [&] { return MakeThing(); });
    for (int frame = 0; frame < 300; ++frame) {
        const auto thing = things.begin() + random_() % things.size();
        // Each round of six inserts one thing and erases one, so there are always 20 or 21 and the
        // index above never divides by zero.
        switch (frame % 6) {
            case 0:
                things.insert(thing, MakeThing());
                break;
            case 1:
                things.erase(thing);
                break;
            case 2:
                std::swap(*thing, things.back());
                break;
            case 3:
                thing->color.r = Between(0, 1);
                break;
            case 4:
                thing->is_clipped = !thing->is_clipped;
                break;
            default:
                thing->placement = MakeThing().placement;
        }
        Collect(things);
        wholly.painter.Forget();
        // Comparing inside ASSERT_TRUE keeps a failure from printing 230400 pixels twice.
        ASSERT_TRUE(partly.Paint(list_) == wholly.Paint(list_)) << "frame " << frame;
    }
}

TEST_F(PainterTest, LeavesAloneWhatHasNotChangedUntilItForgets) {
    constexpr Uint32 kScribble = 0x123456;
    Target target;
    Collect({});
    target.Paint(list_);
    // The corner is spoiled behind the painter's back. The star added next lies away from it, so
    // only a full repaint can restore the pixel.
    target.Pixels()[0] = kScribble;

    Collect({{1, {}, kWhite, false}});
    EXPECT_EQ(target.Paint(list_)[0], kScribble);
    target.painter.Forget();
    EXPECT_NE(target.Paint(list_)[0], kScribble);
}

}  // namespace
}  // namespace engine
