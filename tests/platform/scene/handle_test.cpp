#include <gmock/gmock.h>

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
};

// A type is named as files name it, in every message.
TEST_F(HandleTest, AHandleThatWasNeverGivenItsTargetNamesItsType) {
    const Handle<kit::Knob> never;
    EXPECT_THAT([&] { never->Id(); },
                ThrowsMessage<Error>("a handle that was never given its kit.Knob was used"));
}

}  // namespace
}  // namespace engine
