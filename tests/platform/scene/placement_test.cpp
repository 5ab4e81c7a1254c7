/*
 * Checks the arithmetic of placement, in rects and under parents that are moved, scaled and
 * turned, and the reuse of pooled objects. Expected values are worked out by hand from small
 * layouts.
 */
#include "platform/assets/template.h"
#include "platform/scene/object_pool.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PlacementTest = test::EngineTest;

// Rotation leaves rounding errors, so components may differ by 1e-4.
void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << "component " << i;
    }
}

TEST_F(PlacementTest, AnchoredAndLocalPositionAreOneState) {
    Object* panel = Build(R"({"rect": {"size": [400, 200]}, "children": [
        {"name": "Corner", "rect": {"anchor": [1, 1], "position": [-10, -20]}},
        {"name": "Filling", "rect": {"stretch": [10, 20, 30, 40]}}]})");
    Object* corner = panel->Find("Corner");
    // The panel's origin is its centre, so its upper right corner is at (200, 100), and the offset
    // (-10, -20) leads to (190, 80).
    EXPECT_EQ(corner->GetTransform().LocalPosition(), Vec3(190, 80, 0));

    corner->GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(corner->GetRect()->AnchoredPosition(), Vec2(-200, -100));

    panel->GetRect()->SetSize({600, 200});
    // The anchor has moved to (300, 100), and the offset (-200, -100) is kept. The stretch insets
    // count from the left, top, right and bottom: -300 + 10, 100 - 20, 300 - 30 and -100 + 40.
    EXPECT_EQ(corner->GetTransform().WorldPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(panel->Find("Filling")->GetRect()->WorldBox(), (Box{{-290, -60}, {270, 80}}));
}

TEST_F(PlacementTest, NewParentKeepsTheLocalOrTheWorldPlacement) {
    Object* parent = Build(R"({"position": [100, 0], "scale": 2, "rotation": 90})");
    Object* keeps_local = Build(R"({"position": [10, 0]})");
    Object* keeps_world = Build(R"({"position": [10, 0]})");
    keeps_local->SetParent(parent);
    keeps_world->SetParent(parent, true);

    // The point is at 10 + 1 = 11 in the parent, doubled to 22, turned onto the y axis and moved
    // by 100.
    ExpectNear(keeps_local->GetTransform().PointToWorld({1, 0, 0}), {100, 22, 0});
    ExpectNear(keeps_local->GetTransform().PointToLocal({100, 22, 0}), {1, 0, 0});
    ExpectNear(keeps_world->GetTransform().PointToWorld({1, 2, 0}), {11, 2, 0});
}

TEST_F(PlacementTest, PoolUsesItsObjectsAgainAndGrowsWhenEmpty) {
    AddAsset("Coin.json", "{}");
    Object* parent = Object::Create("Pool");
    ObjectPool pool(assets::Require<Template>("Coin"), parent, 1);

    Object* first = pool.Spawn("First");
    pool.Spawn("Second");
    pool.Despawn(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool.Spawn("Third"), first);
    EXPECT_EQ(parent->Children().size(), 2u);

    pool.DespawnAll();
    pool.DestroyWaiting();
    // The destroyed objects leave their parent at the end of the frame, not before.
    RunFrames();
    EXPECT_TRUE(parent->Children().empty());
}

}  // namespace
}  // namespace engine
