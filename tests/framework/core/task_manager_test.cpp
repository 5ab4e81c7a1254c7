/*
 * Checks when and how often the task manager reports the end of a task or scene operation.
 * Callbacks collect what they hear, with the clock time where timing matters, and the lists are
 * compared after enough frames have run.
 */
#include "framework/core/task_manager.h"

#include <gmock/gmock.h>

#include "framework/core/schedule_manager.h"
#include "support/engine_test.h"

namespace {

using engine::Task;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using Tasks = test::EngineTest;

TEST_F(Tasks, ATaskThatFaultsCallsItsFirstCallbackOnce) {
    const Task task;
    std::vector<Task::Status> heard;
    CTaskManager::Inst().WaitAsyncTask(task, [&](const Task& done) { heard.push_back(done.GetStatus()); });
    // A second wait on a task that is already awaited is dropped, so its callback must not run.
    CTaskManager::Inst().WaitAsyncTask(task, [](const Task&) { ADD_FAILURE(); });
    RunFrames(3);
    task.Finish(Task::Status::kFaulted);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(Task::Status::kFaulted));
}

TEST_F(Tasks, AnOperationIsReportedDoneOnePollAfterItIsSeenDone) {
    const auto operation = std::make_shared<engine::SceneOperation>();
    std::vector<std::pair<double, bool>> heard;
    CTaskManager& manager = CTaskManager::Inst();
    manager.StartRoutine(manager.WaitAsyncOperation(
        operation, [&](auto&, bool done) { heard.emplace_back(engine::clock::Seconds(), done); }));
    // Polls come every 0.25 seconds. The operation is done at 0.3, the poll at 0.5 sees that but
    // still reports false, and the one at 0.75 reports true.
    RunFor(0.3);
    operation->is_done = true;
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre(Pair(DoubleNear(0.25, 0.01), false), Pair(DoubleNear(0.5, 0.01), false),
                                   Pair(DoubleNear(0.75, 0.01), true)));
}

TEST_F(Tasks, ALimitedWaitEndsWithSuccessOrAfterThirtySeconds) {
    CScheduleManager::Create();
    std::vector<double> heard;
    CTaskManager& manager = CTaskManager::Inst();
    // Both tasks have ended before their waits start. A fault does not end the wait early, so it
    // lasts the full 30 seconds; the success is heard first although it starts second.
    for (const Task::Status status : {Task::Status::kFaulted, Task::Status::kSucceeded}) {
        const Task task;
        task.Finish(status);
        manager.StartRoutine(
            manager.DoWaitAsyncTask(task, [&](auto&) { heard.push_back(engine::clock::Seconds()); }));
    }
    RunFor(31);
    EXPECT_THAT(heard, ElementsAre(DoubleNear(0, 0.1), DoubleNear(30, 0.1)));
}

}  // namespace
