#include <gmock/gmock.h>
#include <malloc.h>

#include "platform/assets/component_types.h"
#include "platform/base/error.h"
#include "support/engine_test.h"

namespace engine {
namespace kit {

// In a namespace of its own, as the game's components are.
class Knob final : public Component {};

}  // namespace kit

namespace {

using testing::ThrowsMessage;

class HandleTest : public test::EngineTest {
protected:
    HandleTest() { RegisterComponent<kit::Knob>("kit.Knob"); }

    static void ExpectNamed(const auto& handle, const std::string& what) {
        EXPECT_THAT([&] { handle->Id(); },
                    ThrowsMessage<Error>(what + " was used after it had been destroyed"));
    }
};

// What held a part may have gone with it, before it, or not at all.
TEST_F(HandleTest, AHandleNamesWhatItHeldWhereverWhatHeldThatIs) {
    Object* root = Build(R"({"name": "Root", "children": [{"name": "Panel", "children": [
        {"name": "Icon", "components": {"kit.Knob": {}}}, {"name": "Badge", "components": {"kit.Knob": {}}}]}]})");
    const Handle<Object> panel = root->Find("Panel");
    const Handle<Object> icon = root->Find("Icon");
    const Handle<kit::Knob> knob = icon->Get<kit::Knob>();
    const Handle<Object> badge = root->Find("Badge");
    const Handle<kit::Knob> badge_knob = badge->Get<kit::Knob>();

    Destroy(knob.Get());
    Destroy(badge.Get());
    RunFrames();
    ExpectNamed(knob, "the kit.Knob on Built1.json: Panel/Icon");
    ExpectNamed(badge, "Built1.json: Panel/Badge");
    ExpectNamed(badge_knob, "the kit.Knob on Built1.json: Panel/Badge");

    Destroy(root);
    RunFrames();
    ExpectNamed(panel, "Built1.json: Panel");
    ExpectNamed(icon, "Built1.json: Panel/Icon");
    ExpectNamed(badge, "Built1.json: Panel/Badge");
}

// A type is named as files name it, in every message.
TEST_F(HandleTest, AHandleThatWasNeverGivenItsTargetNamesItsType) {
    const Handle<kit::Knob> never;
    EXPECT_THAT([&] { never->Id(); },
                ThrowsMessage<Error>("a handle that was never given its kit.Knob was used"));
}

// Once the slot of what held it has served another that is gone too, the part is no longer named rather than
// named wrongly.
TEST_F(HandleTest, APartWhoseHolderIsForgottenIsNotNamedAfterAnother) {
    Object* root = Object::Create("Root");
    const Handle<Object> child = Object::Create("Child", root);
    Destroy(root);
    RunFrames();
    Destroy(Object::Create("Taker"));
    RunFrames();
    EXPECT_THAT([&] { child->Id(); },
                ThrowsMessage<Error>("a handle whose Object has been destroyed was used"));
}

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// Each destroyed part keeps a few numbers in its slot, and a name that many share once; no text of its own.
TEST_F(HandleTest, WhatDestroyedPartsLeaveHoldsNoTextForEach) {
    if (HeapInUse() == 0) {
        GTEST_SKIP() << "the allocator of this build, such as the address sanitizer's, counts no heap in use";
    }
    constexpr int kParts = 2000;
    const auto make = [](const std::string& name) {
        Object* root = Object::Create("Root");
        for (int i = 0; i < kParts; ++i) {
            Object::Create(name, root)->Add<kit::Knob>();
        }
        return root;
    };
    // The slots and the lists of the frame's passes are made, by as many parts with a short name.
    for (int i = 0; i < 2; ++i) {
        Destroy(make("S"));
        RunFrames();
    }
    const double before = HeapInUse();
    Destroy(make("a part whose name is longer than a short text"));
    RunFrames();
    EXPECT_LT(HeapInUse() - before, kParts * 8);
}

}  // namespace
}  // namespace engine
