/*
 * Builds trees of rectangles from JSON and checks the sizes and places that canvases, groups and
 * fitters give them. Sizes are read at three moments: inside OnCreate, straight after a write, and
 * after a frame has let a change of text spread upwards.
 */
#include "platform/assets/component_types.h"
#include "platform/base/redraw.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = test::UiTest;

struct SizeAtCreation final : Component {
    void OnCreate() override { size = GetObject()->GetRect()->Size(); }

    Vec2 size{0, 0};
};

TEST_F(LayoutTest, ARootCanvasCoversTheScreenFromTheStartAndIgnoresWrites) {
    RegisterComponent<SizeAtCreation>("SizeAtCreation");
    Object* root = Build(R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceSize": [360, 360]}},
        "children": [{"rect": {"stretch": [0, 0, 0, 0]}, "components": {"SizeAtCreation": {}}}]})");
    // The canvas takes the shape of the screen, 9 by 16, at the least size that holds the
    // reference: 360 by 360 gives 360 by 640, and 100 by 2560 gives 1440 by 2560.
    EXPECT_EQ(root->GetInChildren<SizeAtCreation>()->size, Vec2(360, 640));

    root->Get<CanvasScaler>()->SetReferenceSize({100, 2560});
    root->GetRect()->SetSize({1, 1});
    EXPECT_EQ(root->GetRect()->Size(), Vec2(1440, 2560));
    EXPECT_FLOAT_EQ(root->GetRect()->WorldBox().Size().y, kWorldHeight);
}

TEST_F(LayoutTest, AClonedCanvasThatOverridesSortingKeepsItsOwnRectangle) {
    Show("");
    Object* nested =
        Build(R"({"rect": {"size": [50, 60]}, "components": {"Canvas": {"overridesSorting": true}}})");
    // The canvas is built first and gets its parent afterwards, so its authored size has to
    // outlast the move. Unlike a root canvas, it accepts a new position.
    nested->SetParent(canvas_);
    nested->GetRect()->SetAnchoredPosition({5, 0});
    EXPECT_EQ(nested->GetRect()->Size(), Vec2(50, 60));
    EXPECT_EQ(nested->GetTransform().LocalPosition().x, 5);
}

TEST_F(LayoutTest, ALongerTextPushesThroughNestedGroupsWithinAFrameAndThenAllRests) {
    Show(R"({"name": "Column", "rect": {},
        "components": {"LayoutGroup": {"direction": "vertical", "spacing": 10, "padding": [5, 5, 5, 5]},
                       "ContentFitter": {"width": true, "height": true}},
        "children": [
          {"name": "Icon", "rect": {"size": [40, 40]}},
          {"active": false, "rect": {}},
          {"name": "Label", "components": {"Text": {"text": "Hi", "wraps": true},
                                           "ContentFitter": {"width": true, "height": true, "maxWidth": 200}}}]})");
    const Vec2 before = Find("Label")->GetRect()->Size();
    Find<Text>("Label")->SetText("Join the dots and fill the whole board");
    RunFrames();

    const Vec2 label = Find("Label")->GetRect()->Size();
    EXPECT_LE(label.x, 200.1f);
    EXPECT_GT(label.y, 2 * before.y);
    // The width adds the padding, 5 + 5. The height adds the padding, the icon of 40 and one
    // spacing of 10, which makes 60; the inactive child brings no second spacing. The centre of
    // the icon lies 5 + 20 = 25 below the top.
    const Rect& column = *Find("Column")->GetRect();
    EXPECT_NEAR(column.Size().x, label.x + 10, 0.01f);
    EXPECT_NEAR(column.Size().y, label.y + 60, 0.01f);
    EXPECT_NEAR(Find("Icon")->GetTransform().LocalPosition().y, column.LocalBox().max.y - 25, 0.01f);

    // Takes away the request that the new text left behind, so that the last check sees just what
    // three idle frames ask for.
    TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(TakeRedrawRequest());
}

}  // namespace
}  // namespace engine
