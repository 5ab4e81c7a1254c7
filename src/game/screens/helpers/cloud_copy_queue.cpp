/*
 * Runs the steps strictly one after another: the busy flag goes up as a step is queued on an idle
 * queue, and comes down only when StartNext finds the list empty.
 */
#include "game/screens/helpers/cloud_copy_queue.h"

#include <deque>
#include <memory>

#include "foundation/scene/deferred_calls.h"
#include "framework/services/firebase_manager.h"
#include "platform/base/per_run.h"

namespace Func {
namespace {

struct STQueue {
    bool m_bIsBusy = false;
    std::deque<CloudCopyStep> m_oStepList;
};

STQueue& Queue() {
    return engine::PerRun<STQueue>();
}

void StartNext() {
    STQueue& stQueue = Queue();
    if (stQueue.m_oStepList.empty()) {
        stQueue.m_bIsBusy = false;
        return;
    }
    // The step leaves the list before it runs, so one that queues another meanwhile only appends
    // to what still waits, as the queue is busy.
    const CloudCopyStep oStep = std::move(stQueue.m_oStepList.front());
    stQueue.m_oStepList.pop_front();
    // Its end may come by any copy of the call, once.
    const auto bIsEnded = std::make_shared<bool>(false);
    oStep([bIsEnded] {
        if (!std::exchange(*bIsEnded, true)) {
            CExtension::ExLateCallFunc(&CFirebaseManager::Inst(), [](engine::Component*) { StartNext(); });
        }
    });
}

}  // namespace

void QueueCloudCopyStep(CloudCopyStep a_oStep) {
    STQueue& stQueue = Queue();
    stQueue.m_oStepList.push_back(std::move(a_oStep));
    if (!std::exchange(stQueue.m_bIsBusy, true)) {
        StartNext();
    }
}

}  // namespace Func
