#include <gmock/gmock.h>

#include "platform/scene/object.h"
#include "ui_test.h"

namespace engine {
namespace {

using ButtonTest = test::UiTest;

struct Owner final : Component {};

constexpr const char* kButton = R"({"name": "A", "components": {"Image": {}, "Button": {}}})";

// Which of two components answered must never hang on the order of their hooks: the second is refused, and
// named with the button, so that the fault shows in any test that builds the screen.
TEST_F(ButtonTest, ItAnswersTheComponentThatItServesAndRefusesAnother) {
    Show(kButton);
    auto* button = Find<Button>("A");
    auto* first = Find("A")->Add<Owner>();
    auto* second = canvas_->Add<Owner>();
    std::string heard;

    button->Listen(*first, [&] { heard += "old "; });
    button->Listen(*first, [&] { heard += "first "; });
    button->Listen(*second, [&] { heard += "second "; });
    Down(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(heard, "first ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(": A: the button of "),
                                                                  testing::HasSubstr("Owner is hooked by"))));
}

TEST_F(ButtonTest, OneWhoseComponentIsGoneServesTheNext) {
    Show(R"({"name": "A", "components": {"Image": {}, "Button": {}}, "children": [{"name": "B"}]})");
    auto* button = Find<Button>("A");
    button->Listen(*Find("B")->Add<Owner>(), [] {});
    Destroy(Find("B"));
    RunFrames();

    auto* next = canvas_->Add<Owner>();
    bool heard = false;
    button->Listen(*next, [&] { heard = true; });
    Down(kMiddle);
    Up(kMiddle);
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace engine
