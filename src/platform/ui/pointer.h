// Pointer events. A press goes to the nearest object at or above the one hit that has a running handler for
// it; the moves and the release go to that same object. Every handler of the kind on that object is called.
#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 press_position;
    // Since the last event.
    Vec2 delta;
    // Notches of the wheel; up and right are positive.
    Vec2 scroll;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

// Pressed and released over the same object, and not taken away by a drag.
class ClickHandler {
public:
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

// While a press lasts: the pointer comes onto the pressed object, or leaves it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

// Where the pressed object itself accepts both directions, a drag starts with the first move. Otherwise it
// starts past a small threshold, goes to the nearest object that accepts its direction, and ends the press
// unclicked.
class DragHandler {
public:
    enum class Axis { kHorizontal, kVertical };

    virtual bool AcceptsDrag(Axis /*axis*/) const { return true; }
    // A press on or below its object, whoever would take it. Answering true keeps it from them all.
    virtual bool OnPressWithin() { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

// Pointer input is delivered only while an event system with an input module on its object is running.
class EventSystem final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class InputModule final : public Component {};

}  // namespace engine
