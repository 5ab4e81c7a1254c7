// Dispatchers turn the events that reach their object into callbacks, so that something else can answer them.
#pragma once

#include <string>

#include "foundation/callbacks.h"
#include "framework/core/component.h"
#include "platform/render/particles.h"
#include "platform/scene/contacts.h"
#include "platform/ui/pointer.h"

// Reports a press, the drag that follows and the release. Each callback also receives the
// dispatcher, so one function can serve several objects and tell them apart. There is one callback
// for each event, and setting another replaces it.
class CTouchDispatcher : public CComponent, public engine::PressHandler, public engine::DragHandler {
public:
    using PointerCallback = std::function<void(CTouchDispatcher*, const engine::PointerEvent&)>;

    // This refers to the stored callback itself, not to a copy. To wrap the old callback in a new
    // one, copy it first: a wrapper that holds this reference would find itself there after the
    // setter has run, and call itself.
    const PointerCallback& BeginCallback() const { return m_oBeginCallback; }
    void SetBeginCallback(PointerCallback a_oCallback) { m_oBeginCallback = std::move(a_oCallback); }
    // Move comes from OnDrag, so it reports movement that counts as a drag. The start and end of
    // that drag have no callback in this class; CDragDispatcher has them.
    const PointerCallback& MoveCallback() const { return m_oMoveCallback; }
    void SetMoveCallback(PointerCallback a_oCallback) { m_oMoveCallback = std::move(a_oCallback); }
    const PointerCallback& EndCallback() const { return m_oEndCallback; }
    void SetEndCallback(PointerCallback a_oCallback) { m_oEndCallback = std::move(a_oCallback); }

    void OnPointerDown(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oBeginCallback, this, a_stEvent);
    }
    void OnDrag(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oMoveCallback, this, a_stEvent);
    }
    void OnPointerUp(const engine::PointerEvent& a_stEvent) override {
        // The release has its own event, separate from the end of a drag, so a press without
        // movement still reaches the end callback.
        CFunc::Dispatch(m_oEndCallback, this, a_stEvent);
    }

private:
    PointerCallback m_oBeginCallback;
    PointerCallback m_oMoveCallback;
    PointerCallback m_oEndCallback;
};

// Reports the three stages of a drag, and the wheel. It does not handle presses, so a tap that
// never becomes a drag causes no callback here.
class CDragDispatcher : public CComponent, public engine::DragHandler, public engine::WheelHandler {
public:
    using PointerCallback = std::function<void(CDragDispatcher*, const engine::PointerEvent&)>;

    const PointerCallback& BeginCallback() const { return m_oBeginCallback; }
    void SetBeginCallback(PointerCallback a_oCallback) { m_oBeginCallback = std::move(a_oCallback); }
    const PointerCallback& DragCallback() const { return m_oDragCallback; }
    void SetDragCallback(PointerCallback a_oCallback) { m_oDragCallback = std::move(a_oCallback); }
    const PointerCallback& EndCallback() const { return m_oEndCallback; }
    void SetEndCallback(PointerCallback a_oCallback) { m_oEndCallback = std::move(a_oCallback); }
    // The wheel shares the callback type of the drag stages but is independent of them: a scroll
    // can arrive with no begin before it and no end after it.
    const PointerCallback& ScrollCallback() const { return m_oScrollCallback; }
    void SetScrollCallback(PointerCallback a_oCallback) { m_oScrollCallback = std::move(a_oCallback); }

    void OnBeginDrag(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oBeginCallback, this, a_stEvent);
    }
    void OnDrag(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oDragCallback, this, a_stEvent);
    }
    void OnEndDrag(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oEndCallback, this, a_stEvent);
    }
    void OnWheel(const engine::PointerEvent& a_stEvent) override {
        CFunc::Dispatch(m_oScrollCallback, this, a_stEvent);
    }

private:
    PointerCallback m_oBeginCallback;
    PointerCallback m_oDragCallback;
    PointerCallback m_oEndCallback;
    PointerCallback m_oScrollCallback;
};

// What the dispatchers of contacts and of overlaps share: a callback for each phase.
template <class TSelf, class TData>
class CPhaseDispatcher : public CComponent {
public:
    using PhaseCallback = std::function<void(TSelf*, TData)>;

    // The three phases have separate callbacks, so a user who needs just the entry sets this one
    // and leaves the others empty.
    const PhaseCallback& EnterCallback() const { return m_oEnterCallback; }
    void SetEnterCallback(PhaseCallback a_oCallback) { m_oEnterCallback = std::move(a_oCallback); }
    const PhaseCallback& StayCallback() const { return m_oStayCallback; }
    void SetStayCallback(PhaseCallback a_oCallback) { m_oStayCallback = std::move(a_oCallback); }
    const PhaseCallback& ExitCallback() const { return m_oExitCallback; }
    void SetExitCallback(PhaseCallback a_oCallback) { m_oExitCallback = std::move(a_oCallback); }

protected:
    // The number of the phase picks the callback, so the array must keep the order of the
    // enumerators of ContactPhase: 0 runs enter, 1 stay and 2 exit. A phase added to that enum
    // needs an entry here, or the index runs past the end.
    void Dispatch(engine::ContactPhase a_ePhase, TData a_tData) {
        // Pointers, so that choosing one does not copy three std::function objects for each
        // contact.
        const PhaseCallback* oCallbacks[] = {&m_oEnterCallback, &m_oStayCallback, &m_oExitCallback};
        // The downcast holds because each subclass names itself as TSelf. A subclass that named
        // another class there would compile and hand its callbacks a wrong pointer.
        CFunc::Dispatch(*oCallbacks[static_cast<int>(a_ePhase)], static_cast<TSelf*>(this), a_tData);
    }

private:
    PhaseCallback m_oEnterCallback;
    PhaseCallback m_oStayCallback;
    PhaseCallback m_oExitCallback;
};

// TData is a reference here, so the contact passes through Dispatch without a copy. A callback
// that needs it after returning should copy what it uses.
class CCollisionDispatcher : public CPhaseDispatcher<CCollisionDispatcher, const engine::Contact&>,
                             public engine::ContactListener {
public:
    void OnContact(engine::ContactPhase a_ePhase, const engine::Contact& a_stContact) override {
        Dispatch(a_ePhase, a_stContact);
    }
};

// An overlap reports just the other object, so TData is a plain pointer and the callback gets no
// contact data.
class CTriggerDispatcher : public CPhaseDispatcher<CTriggerDispatcher, engine::Object*>,
                           public engine::OverlapListener {
public:
    void OnOverlap(engine::ContactPhase a_ePhase, engine::Object* a_oOther) override {
        Dispatch(a_ePhase, a_oOther);
    }
};

// Joins two sources that arrive differently: the end of the particles comes through a listener
// interface, and animation events come as messages carrying a name and a parameter.
class CEventDispatcher : public CComponent, public engine::ParticleListener {
public:
    using ParticleCallback = std::function<void(CEventDispatcher*)>;
    using AniCallback = std::function<void(CEventDispatcher*, const std::string&)>;

    const ParticleCallback& ParticleEventCallback() const { return m_oParticleEventCallback; }
    void SetParticleEventCallback(ParticleCallback a_oCallback) {
        m_oParticleEventCallback = std::move(a_oCallback);
    }
    const AniCallback& AniEventCallback() const { return m_oAniEventCallback; }
    void SetAniEventCallback(AniCallback a_oCallback) { m_oAniEventCallback = std::move(a_oCallback); }

    void OnParticlesStopped() override { CFunc::Dispatch(m_oParticleEventCallback, this); }
    // OnMessage ends up here, and code that holds the dispatcher can also call it directly to the
    // same effect.
    void OnReceiveAniEvent(const std::string& a_oEvent) {
        CFunc::Dispatch(m_oAniEventCallback, this, a_oEvent);
    }

    void OnMessage(std::string_view a_oName, const std::any& a_oParams) override {
        // The text must match the name that the sender uses, so renaming the method alone does not
        // change which message it answers. Messages with other names are dropped here and do not
        // reach the base class.
        if (a_oName == "OnReceiveAniEvent") {
            // The parameter must hold a std::string exactly. A const char* in the std::any is not
            // converted, and the cast throws std::bad_any_cast.
            OnReceiveAniEvent(std::any_cast<const std::string&>(a_oParams));
        }
    }

private:
    ParticleCallback m_oParticleEventCallback;
    AniCallback m_oAniEventCallback;
};
