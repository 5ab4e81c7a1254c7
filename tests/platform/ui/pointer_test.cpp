/*
 * Sends presses, moves and releases to a canvas and checks which objects hear them. Clicks are
 * read from clicks_, to which Show hooks the buttons it finds, while Recorder keeps the raw events
 * in the order of their arrival. Handlers run as frames go by, so input can pile up before a frame
 * or be broken off between two.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/ui/ui_system.h"
#include "ui_test.h"

namespace engine {
namespace {

using PointerTest = test::UiTest;

struct Recorder final : Component, PressHandler, DragHandler {
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void Note(const std::string& what, const PointerEvent& event) {
        heard.push_back(what + ' ' + std::to_string(static_cast<int>(event.position.x)));
    }

    std::vector<std::string> heard;
};

// Throws on the press but not on the release, so a single tap makes exactly one error.
struct Thrower final : Component, PressHandler {
    void OnPointerDown(const PointerEvent&) override { throw Error("down"); }
    void OnPointerUp(const PointerEvent&) override {}
};

constexpr const char* kButton = R"({"name": "A", "components": {"Image": {}, "Button": {}}})";

TEST_F(PointerTest, HitsFollowWhatIsDrawnInFront) {
    // Each cover comes after button A among the children, and so lies in front of it unless its
    // order says otherwise. An empty name means that the cover swallows the press without a click,
    // as a plain image or a disabled button does. In the last case the image is back over the
    // middle, but its mask is 200 to the side and cuts it off there.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "B", "components": {"Image": {"color": "#00000000"}, "Button": {}}})", "B"},
        {R"({"components": {"Image": {"catchesHits": false}}})", "A"},
        {R"({"components": {"Image": {}}})", ""},
        {R"({"scale": 0, "components": {"Image": {}}})", "A"},
        {R"({"components": {"Image": {}, "Canvas": {"overridesSorting": true, "order": -1}}})", "A"},
        {R"({"name": "B", "components": {"Image": {}, "Button": {"interactable": false}}})", ""},
        {R"({"name": "B", "components": {"Image": {}, "Button": {}, "Group": {"interactable": false}}})", ""},
        {R"({"rect": {"position": [200, 0]}, "components": {"Mask": {}},
             "children": [{"rect": {"position": [-200, 0]}, "components": {"Image": {}}}]})",
         "A"},
    };
    for (const auto& [cover, clicked] : cases) {
        Show(std::string(kButton) + ',' + cover);
        Down(kMiddle);
        Up(kMiddle);
        // Empties clicks_ as it reads it, so that a click cannot leak into the next case.
        EXPECT_EQ(std::exchange(clicks_, ""), clicked) << cover;
        Discard(canvas_);
    }
}

TEST_F(PointerTest, EveryMoveOfAFrameReachesThePressedObjectInOrder) {
    Show(R"({"name": "Board", "components": {"Image": {}}})");
    const auto* recorder = Find("Board")->Add<Recorder>();
    input::PointerDown(kMiddle);
    input::PointerMove({361, 640});
    input::PointerMove({700, 640});
    // The release is at a new place with no move before it, so the object hears a drag to 10 first
    // and then the release.
    input::PointerUp({10, 640});
    RunFrames();
    EXPECT_THAT(recorder->heard,
                testing::ElementsAre("down 360", "drag 361", "drag 700", "drag 10", "up 10"));
}

TEST_F(PointerTest, AnInterruptedPressDoesNotClickAndTheNextOneDoes) {
    // Each one looks A up when it is called, because every round builds a new canvas.
    const std::function<void()> interruptions[] = {
        [&] { Find("A")->SetActive(false); },
        [&] { Destroy(Find("A")); },
        [&] { input::CancelPointer(); },
        [&] {
            // A has moved away by the time the finger lifts at the middle, so the release does not
            // land on the button that was pressed.
            Find("A")->GetRect()->SetAnchoredPosition({300, 0});
        },
    };
    for (const auto& interrupt : interruptions) {
        Show(std::string(kButton) +
             R"(, {"name": "B", "rect": {"position": [0, 300]}, "components": {"Image": {}, "Button": {}}})");
        Down(kMiddle);
        interrupt();
        RunFrames();
        Move(kMiddle + Vec2(30, 0));
        Up(kMiddle);
        // The result has to be exactly B: the broken press gives no click, and leaves nothing
        // behind that would block the next one.
        Tap(Find("B"));
        EXPECT_EQ(std::exchange(clicks_, ""), "B");
        Discard(canvas_);
    }
}

TEST_F(PointerTest, AHandlerThatThrowsDoesNotSilenceTheOthers) {
    Show(kButton);
    Find("A")->Add<Thrower>();
    const auto* recorder = Find("A")->Add<Recorder>();
    Tap(Find("A"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(recorder->heard.size(), 2u);
    EXPECT_EQ(clicks_, "A");
}

TEST_F(PointerTest, NothingIsDeliveredWithoutAnInputModule) {
    Show(kButton);
    canvas_->Get<InputModule>()->SetEnabled(false);
    Tap(Find("A"));
    EXPECT_EQ(clicks_, "");
}

}  // namespace
}  // namespace engine
