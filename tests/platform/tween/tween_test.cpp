/*
 * Moves tweens, sequences and authored animations through stretches of time, and checks where the
 * target stands at chosen moments. Slides are linear, so X can be worked out from the time that
 * has passed. Callbacks raise a counter, which shows whether they ran and how often.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_animation.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public test::EngineTest {
protected:
    Tween SlideTo(float x) { return tween::LocalMoveX(object, x, 1).SetEase(Ease::kLinear); }
    float X() const { return object->GetTransform().LocalPosition().x; }

    Object* object = Object::Create("Target");
    int completions = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::kOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(static_cast<Ease>(ease), step / 1000.0f);
            // A step is a thousandth of the run, so this allows ten times the pace of a linear
            // ease. At step 0 it also holds the start near 0.
            ASSERT_NEAR(value, last, 0.01) << "ease " << ease << " at step " << step;
            last = value;
        }
        EXPECT_NEAR(last, 1, 1e-5) << "ease " << ease;
    }
}

TEST_F(TweenTest, PartsOfASequenceStartFromWhereTheLastOneEnded) {
    const Tween inner = Tween::Sequence().Append(SlideTo(10)).Append(SlideTo(30));
    // Join runs the scaling beside the part appended last. With the delay of 1, the second slide
    // and the scaling both begin at 2 seconds; at 2.5 the scaling is done and X is half way from
    // 10 to 30.
    inner.Join(tween::Scale(object, Vec3(2), 0.5f));
    const Tween outer = Tween::Sequence().SetDelay(1).Append(inner).AppendCallback([&] { ++completions; });

    RunFor(2);
    EXPECT_NEAR(X(), 10, 1e-3);
    RunFor(0.5);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 0);
    RunFor(0.5);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(outer.IsAlive());
}

TEST_F(TweenTest, KilledFromItsOwnCallbackItGoesNoFurther) {
    const Tween sequence = Tween::Sequence();
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([&] { ++completions; });
    sequence.OnComplete([&] { ++completions; });
    RunFrames(2);
    sequence.Kill();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, StopsQuietlyWhenItsTargetIsGone) {
    const Tween sequence = Tween::Sequence().Append(SlideTo(10)).AppendCallback([&] { ++completions; });
    Destroy(object);
    // Longer than the slide of one second, so the callback would have had its turn if the sequence
    // had gone on.
    RunFor(2);
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AuthoredAnimationRunsAtScaleZeroAndCompletesOncePerRun) {
    object = Build(R"({"components": {"TweenAnimation": {"tracks": [
        {"property": "position", "from": [-5, 0], "to": [5, 0], "delay": 0.5, "duration": 0.5}]}}})");
    auto* animation = object->Get<TweenAnimation>();
    animation->Completed().Add([&] { ++completions; });
    clock::SetScale(0);

    animation->Play();
    RunFor(0.75);
    // At 0.75 the first run is half way through its move, after a delay of 0.5. Playing again puts
    // X back at -5 at once, and that run never counts as completed.
    animation->Play();
    EXPECT_EQ(X(), -5);
    RunFor(2);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
