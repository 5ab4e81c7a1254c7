// The base of every component of the game. Per-frame work comes from the main loop (CScheduleManager) to the
// components that have registered with it.
#pragma once

#include <functional>

#include "foundation/enums.h"
#include "platform/scene/object.h"

class CComponent : public engine::Component {
public:
    using Callback = std::function<void(CComponent*)>;

    virtual void OnUpdate(float /*a_fDeltaTime*/) {}
    virtual void OnLateUpdate(float /*a_fDeltaTime*/) {}

    // Runs the three callbacks, unless the app is quitting. An override calls this first.
    void OnTeardown() override;

    // The back key takes the component off the stack, unless it ignores such events.
    virtual void OnReceiveNavStackEvent(ENavStackEvent a_eEvent);

    bool IsDestroy() const { return m_bIsDestroy; }
    void SetIsDestroy(bool a_bIsDestroy) { m_bIsDestroy = a_bIsDestroy; }
    bool IsIgnoreAni() const { return m_bIsIgnoreAni; }
    void SetIsIgnoreAni(bool a_bIsIgnore) { m_bIsIgnoreAni = a_bIsIgnore; }
    bool IsIgnoreEnableEvent() const { return m_bIsIgnoreEnableEvent; }
    void SetIsIgnoreEnableEvent(bool a_bIsIgnore) { m_bIsIgnoreEnableEvent = a_bIsIgnore; }
    bool IsIgnoreNavStackEvent() const { return m_bIsIgnoreNavStackEvent; }
    void SetIsIgnoreNavStackEvent(bool a_bIsIgnore) { m_bIsIgnoreNavStackEvent = a_bIsIgnore; }

    // The owner's, the main loop's and the navigation stack's way to hear of the teardown.
    const Callback& DestroyCallback() const { return m_oDestroyCallback; }
    void SetDestroyCallback(Callback a_oCallback) { m_oDestroyCallback = std::move(a_oCallback); }
    const Callback& ScheduleCallback() const { return m_oScheduleCallback; }
    void SetScheduleCallback(Callback a_oCallback) { m_oScheduleCallback = std::move(a_oCallback); }
    const Callback& NavStackCallback() const { return m_oNavStackCallback; }
    void SetNavStackCallback(Callback a_oCallback) { m_oNavStackCallback = std::move(a_oCallback); }

private:
    bool m_bIsDestroy = false;
    bool m_bIsIgnoreAni = false;
    bool m_bIsIgnoreEnableEvent = false;
    bool m_bIsIgnoreNavStackEvent = false;
    Callback m_oDestroyCallback;
    Callback m_oScheduleCallback;
    Callback m_oNavStackCallback;
};
