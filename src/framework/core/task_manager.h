// Brings the results of work that takes time back to the main thread.
#pragma once

#include <map>
#include <memory>

#include "foundation/callbacks.h"
#include "foundation/tasks.h"
#include "framework/core/singleton.h"
#include "platform/scene/scene.h"

class CTaskManager : public CSingleton<CTaskManager> {
public:
    using TaskCallback = std::function<void(const engine::Task&)>;
    using OperationCallback = std::function<void(const engine::SceneOperation&, bool)>;

    // Calls back once, however the task ends. A task keeps the first callback that it was given.
    void WaitAsyncTask(const engine::Task& a_oTask, TaskCallback a_oCallback);

    template <class T>
    void WaitAsyncTask(const engine::TaskOf<T>& a_oTask,
                       std::type_identity_t<std::function<void(const engine::TaskOf<T>&)>> a_oCallback) {
        WaitAsyncTask(static_cast<const engine::Task&>(a_oTask), [a_oCallback](const engine::Task& a_oDone) {
            CFunc::Dispatch(a_oCallback, engine::TaskOf<T>(a_oDone));
        });
    }

    // Calls back with false at every poll, also at the one that finds it done, and one poll later with true.
    engine::Routine WaitAsyncOperation(std::shared_ptr<engine::SceneOperation> a_oAsyncOperation,
                                       OperationCallback a_oCallback, bool a_bIsRealtime = false);

    // Calls back when the task has ended well, or else after 30 s.
    engine::Routine DoWaitAsyncTask(engine::Task a_oTask, TaskCallback a_oCallback);

private:
    void OnCompleteAsyncTask(const engine::Task& a_oTask);

    std::map<int, STTaskInfo> m_oTaskInfoDict;
};
