/*
 * Waits for work in two ways: by a continuation on the main thread, or by a routine that looks
 * again every so often. WaitAsyncTask parks the callback in a map under the task's ID, and
 * OnCompleteAsyncTask takes it out and calls it. The two routines keep their state in their own
 * parameters and leave the map alone.
 */
#include "framework/core/task_manager.h"

#include "foundation/callbacks.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/values/compare.h"
#include "framework/core/schedule_manager.h"

namespace {

constexpr float POLL_INTERVAL = 0.25f;
constexpr float TASK_TIME_LIMIT = 30;

}  // namespace

void CTaskManager::WaitAsyncTask(const engine::Task& a_oTask, TaskCallback a_oCallback) {
    // The entry goes in before the continuation is set, so that the continuation finds it. For an
    // ID already waiting, try_emplace changes nothing.
    m_oTaskInfoDict.try_emplace(a_oTask.Id(), STTaskInfo{a_oTask, std::move(a_oCallback)});
    a_oTask.ContinueOnMainThread(engine::Bind(this, &CTaskManager::OnCompleteAsyncTask));
}

void CTaskManager::OnCompleteAsyncTask(const engine::Task& a_oTask) {
    // Taking the entry out before the call means that a second continuation for the same ID finds
    // nothing, and that the callback may wait on that ID again.
    const auto oEntry = m_oTaskInfoDict.extract(a_oTask.Id());
    if (oEntry && oEntry.mapped().m_oCallback) {
        oEntry.mapped().m_oCallback(oEntry.mapped().m_oTask);
    }
}

engine::Routine CTaskManager::WaitAsyncOperation(std::shared_ptr<engine::SceneOperation> a_oAsyncOperation,
                                                 OperationCallback a_oCallback, bool a_bIsRealtime) {
    // The wait comes before the test, so an operation that is done from the start still gets false
    // at 0.25 s and true at 0.5 s.
    do {
        co_await CFactory::CreateWaitForSecs(POLL_INTERVAL, a_bIsRealtime);
        CFunc::Dispatch(a_oCallback, *a_oAsyncOperation, false);
    } while (!a_oAsyncOperation->is_done);

    co_await CFactory::CreateWaitForSecs(POLL_INTERVAL, a_bIsRealtime);
    CFunc::Dispatch(a_oCallback, *a_oAsyncOperation, true);
}

engine::Routine CTaskManager::DoWaitAsyncTask(engine::Task a_oTask, TaskCallback a_oCallback) {
    float fElapsed = 0;
    // The callback gets the task after a timeout too, so it has to check how the task stands.
    do {
        co_await engine::WaitForEndOfFrame();
        fElapsed += CScheduleManager::Inst().UnscaleDeltaTime();
    } while (!CAccessExtension::ExIsComplete(a_oTask) &&
             CAccessExtension::ExIsLess(fElapsed, TASK_TIME_LIMIT));

    co_await engine::WaitForEndOfFrame();
    CFunc::Dispatch(a_oCallback, a_oTask);
}
