/*
 * Checks the scheduler frame by frame: component updates, posted callbacks, timers and the two
 * kinds of reset. Actions made by Note append their mark to one shared string, so a test reads
 * from it what ran, how often and in which order. Posts wait for a batch, so frames must be run
 * before the string is compared.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/core/schedule_manager.h"
#include "platform/base/error.h"
#include "support/app/scene_test.h"

namespace {

using testing::ElementsAre;

// Writes both kinds of update into one string, so their order shows: one full frame is "ul".
struct CCounter : CComponent {
    void OnUpdate(float) override { m_oCalls += 'u'; }
    void OnLateUpdate(float) override { m_oCalls += 'l'; }

    std::string m_oCalls;
};

class ScheduleTest : public test::SceneTest {
protected:
    // Each call makes an action of its own, so a test that posts or removes the same action again
    // has to keep it in a variable.
    CSharedAction Note(char a_cMark) {
        return [=, this] { m_oNotes += a_cMark; };
    }
    // Nine frames bring one batch but not a second, which the tests of posts made inside a batch
    // rely on.
    void RunBatch() { RunFrames(9); }

    CScheduleManager& m_oLoop = CScheduleManager::Inst();
    std::string m_oNotes;
};

TEST_F(ScheduleTest, UpdatesOnceAFrameOnlyWhatIsRegisteredEnabledAndActive) {
    auto* oCounter = engine::Object::Create("Counter")->Add<CCounter>();
    m_oLoop.AddComponent(oCounter);
    // Registering twice must not update twice. Of the five frames, the first and the fourth count,
    // which gives "ulul".
    m_oLoop.AddComponent(oCounter);
    RunFrames();
    oCounter->SetEnabled(false);
    RunFrames();
    oCounter->SetEnabled(true);
    oCounter->GetObject()->SetActive(false);
    RunFrames();
    oCounter->GetObject()->SetActive(true);
    RunFrames();
    m_oLoop.RemoveComponent(oCounter);
    RunFrames();
    EXPECT_EQ(oCounter->m_oCalls, "ulul");
}

TEST_F(ScheduleTest, ALongFrameIsClampedToNineOfTheTargetRate) {
    // Nine frames at 900 a second are 9 / 900 = 0.01 seconds, the most that one frame may report.
    // The scale of 0 stops the scaled time alone.
    engine::clock::SetTargetFrameRate(900);
    engine::clock::SetScale(0);
    RunFrames();
    EXPECT_FLOAT_EQ(m_oLoop.UnscaleDeltaTime(), 0.01f);
    EXPECT_EQ(m_oLoop.DeltaTime(), 0);
}

TEST_F(ScheduleTest, PostsRunInOrderWhileTimeStandsStillAndACopyRunsOnce) {
    engine::clock::SetScale(0);
    const CSharedAction oFirst = Note('a');
    m_oLoop.AddCallback("Key", oFirst);
    // Joining at once fixes the order of the posts, although this one comes from another thread.
    std::thread([&] { m_oLoop.AddCallback("Key", Note('b')); }).join();
    m_oLoop.AddCallback("Key", oFirst);
    RunBatch();
    EXPECT_EQ(m_oNotes, "ab");
}

TEST_F(ScheduleTest, OnlyAResultSurvivesAPostUnderAKeyOfTheRunningBatch) {
    m_oLoop.AddCallback("Key", [&] {
        // Dropped, because its key belongs to the batch that is running. The result and the post
        // under another key wait for the next batch.
        m_oLoop.AddCallback("Key", Note('x'));
        m_oLoop.AddResultCallback("Key", Note('r'));
        m_oLoop.AddCallback("Other", Note('o'));
    });
    RunBatch();
    EXPECT_EQ(m_oNotes, "");
    RunBatch();
    EXPECT_EQ(m_oNotes, "ro");
}

TEST_F(ScheduleTest, AFailingCallbackNeitherStopsNorRepeatsItsBatch) {
    m_oLoop.AddCallback("A", Note('a'));
    m_oLoop.AddCallback("B", [] { throw engine::Error("broken"); });
    m_oLoop.AddCallback("C", Note('c'));
    // Time for several batches, so a batch that was kept after the failure would show as repeated
    // marks.
    RunFor(1);
    EXPECT_EQ(m_oNotes, "ac");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(ScheduleTest, AResetFromInsideABatchDropsTheRestOfIt) {
    m_oLoop.AddCallback("A", [&] { m_oLoop.Reset(); });
    m_oLoop.AddCallback("B", Note('b'));
    RunFor(1);
    EXPECT_EQ(m_oNotes, "");
}

// As the screens start afresh: the components registered before, also those not yet added, are forgotten, and
// what was posted runs.
TEST_F(ScheduleTest, AResetOfTheRegistrationsKeepsWhatWaits) {
    auto* oUpdated = engine::Object::Create("Updated")->Add<CCounter>();
    auto* oAdded = engine::Object::Create("Added")->Add<CCounter>();
    m_oLoop.AddComponent(oUpdated);
    RunFrames();
    // No frame follows before the reset, so this component is still waiting to be added.
    m_oLoop.AddComponent(oAdded);
    m_oLoop.AddCallback("A", Note('a'));
    std::thread([&] { m_oLoop.AddResultCallback("B", Note('b')); }).join();
    m_oLoop.ResetComponents();
    RunBatch();
    EXPECT_EQ(oUpdated->m_oCalls, "ul");
    EXPECT_EQ(oAdded->m_oCalls, "");
    EXPECT_EQ(m_oNotes, "ab");
}

TEST_F(ScheduleTest, RemovingAnActionStopsAllItsTimersAndNoOthers) {
    auto* oOwner = engine::Object::Create("Owner")->Add<CCounter>();
    const CSharedAction oRemoved = Note('x');
    m_oLoop.AddRepeatTimer(oOwner, 0.5f, oRemoved);
    m_oLoop.AddTimer(oOwner, 0.75f, 1, oRemoved);
    m_oLoop.AddRepeatTimer(oOwner, 0.5f, Note('a'));
    // By 0.6 both repeating timers have fired once, giving "xa", and the single one at 0.75 has
    // not. The removal cancels both timers of x; a fires again at 1.0.
    RunFor(0.6f);
    m_oLoop.RemoveTimer(oRemoved);
    RunFor(0.6f);
    EXPECT_EQ(m_oNotes, "xaa");
}

}  // namespace
