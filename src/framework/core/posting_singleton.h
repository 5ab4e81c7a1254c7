#pragma once

#include "foundation/scene/deferred_calls.h"
#include "framework/core/schedule_manager.h"

// A manager that hears from other threads. Its handlers touch nothing: they post their work.
template <class T>
class CPostingSingleton : public CSingleton<T> {
public:
    void OnCreate() override {
        CSingleton<T>::OnCreate();
        m_oScheduleManager = &CScheduleManager::Inst();
    }

protected:
    // From any thread. The step runs in a later batch of the main loop's queue, and may capture `this`.
    void Post(const std::string& a_oKey, std::function<void()> a_oStep) const {
        m_oScheduleManager->AddResultCallback(a_oKey, engine::Guard(this, std::move(a_oStep)));
    }

    // From the main thread.
    void PostAtEndOfFrame(const std::string& a_oKey, const std::function<void()>& a_oStep) {
        CExtension::ExLateCallFunc(this, [=, this](engine::Component*) { Post(a_oKey, a_oStep); });
    }

private:
    // Not a handle, which only the main thread may look into. The services stop before any singleton goes.
    CScheduleManager* m_oScheduleManager = nullptr;
};
