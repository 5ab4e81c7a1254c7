/*
 * Checks in which frame waits, timers and background work end, on a virtual clock that runs 60
 * frames a second. Routines and callbacks mark the frame they run in, and a test compares the
 * marks after running for a set time.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/base/threads.h"
#include "platform/scene/timers.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TimeTest : public test::EngineTest {
protected:
    // Frames are counted from the making of the test object, so the first frame run is 1.
    void Mark() { frames.push_back(clock::FrameCount() - start); }

    Routine MarkAfter(float seconds, TimeBase base = TimeBase::kScaled) {
        co_await WaitForSeconds(seconds, base);
        Mark();
    }

    Routine MarkAtTwoFrameEnds() {
        for (int i = 0; i < 2; ++i) {
            co_await WaitForEndOfFrame();
            Mark();
        }
    }

    Routine FailInside() {
        co_await MarkAfter(0);
        // The inner routine throws a frame part later than the first mark. The error passes
        // through this await, so the mark below is not reached.
        co_await []() -> Routine {
            co_await WaitForEndOfFrame();
            throw Error("inner");
        }();
        Mark();
    }

    Handle<Component> owner = Object::Create("Owner")->Add<Component>();
    long start = clock::FrameCount();
    std::vector<long> frames;
};

TEST_F(TimeTest, WaitsEndInTheFrameThatReachesThem) {
    owner->StartRoutine(MarkAfter(0.15f));
    owner->StartRoutine(MarkAfter(0));
    owner->StartRoutine(MarkAtTwoFrameEnds());
    RunFor(1);
    // 0.15 seconds are 9 frames. A wait of zero still ends in the first frame, not within the call
    // that starts it.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 9));
}

TEST_F(TimeTest, OnlyRealWaitsEndWhileTheScaleIsZero) {
    clock::SetScale(0);
    owner->StartRoutine(MarkAfter(0.1f));
    owner->StartRoutine(MarkAfter(0.5f, TimeBase::kReal));
    RunFor(1);
    // The real wait of 0.5 seconds ends at frame 30, while the scaled one makes no progress.
    EXPECT_THAT(frames, ElementsAre(30));
}

TEST_F(TimeTest, HidingTheOwnerDropsItsRoutinesForGood) {
    owner->StartRoutine(MarkAfter(0.1f));
    owner->GetObject()->SetActive(false);
    owner->GetObject()->SetActive(true);
    RunFor(1);
    EXPECT_THAT(frames, ElementsAre());
}

TEST_F(TimeTest, ExceptionInANestedRoutineEndsItsCallerToo) {
    owner->StartRoutine(FailInside());
    RunFrames(5);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("inner"));
}

TEST_F(TimeTest, TimerStopsAtItsCountItsRemovalOrItsOwnersEnd) {
    Object* other = Object::Create("Other");
    timers::Add(owner, 0.5f, 2, [&] { Mark(); });
    timers::Add(other, 0.75f, 100, [&] {
        Mark();
        Destroy(other);
    });
    timers::Add(owner, 2, 100, [&] {
        Mark();
        timers::RemoveOwnedBy(owner);
    });
    RunFor(5);
    // The first timer gives 30 and 60 and has used up its count. The second destroys its owner at
    // 45, and the third removes itself at 120, so neither comes to a second call.
    EXPECT_THAT(frames, ElementsAre(30, 45, 60, 120));
}

TEST_F(TimeTest, BackgroundWorkKeepsToTheVirtualClock) {
    RunInBackground(0.5, [&] { PostToMainThread([&] { Mark(); }); });
    RunInBackground(0.25, [&] { Mark(); });
    RunFor(1);
    // The shorter delay ends first, though it was started second.
    EXPECT_THAT(frames, ElementsAre(15, 30));
}

}  // namespace
}  // namespace engine
