/*
 * Ends tasks on another thread and checks that their continuations wait for the main thread's work
 * queue.
 */
#include "foundation/tasks.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/base/threads.h"

namespace {

using CAccessExtension::ExIsComplete;
using enum engine::Task::Status;

TEST(Tasks, OnlySuccessWithTheResultIsCompleteButEveryEndContinuesOnce) {
    const std::tuple<engine::Task::Status, std::any, bool> oCases[] = {
        {kSucceeded, 7, true}, {kSucceeded, {}, false}, {kFaulted, 7, false}, {kCancelled, {}, false}};
    for (const auto& [eStatus, oResult, bIsComplete] : oCases) {
        const engine::TaskOf<int> oTask;
        int nNumCalls = 0;
        const auto oCount = [&](const engine::Task&) { ++nNumCalls; };

        oTask.ContinueOnMainThread(oCount);
        std::thread([&] { oTask.Finish(eStatus, oResult); }).join();
        // A second end changes nothing, or the faulted case would count as complete.
        oTask.Finish(kSucceeded, 8);
        oTask.ContinueOnMainThread(oCount);
        EXPECT_EQ(nNumCalls, 0);

        engine::RunDueWork();
        // One call was registered before the end and one after it, and each runs once.
        EXPECT_EQ(nNumCalls, 2);
        EXPECT_EQ(ExIsComplete(oTask), bIsComplete);
    }
}

}  // namespace
