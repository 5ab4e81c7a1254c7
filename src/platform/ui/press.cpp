/*
 * Turns one pointer's down, moves and up into calls on the handler components of the objects
 * involved. The constructor finds the object hit and the one that takes the press; moves then
 * settle whether a drag begins and who gets it, and the release ends the press before it sends a
 * click or the end of a drag. Handlers are looked up afresh for each send, so one that has stopped
 * running hears nothing more.
 */
#include "platform/ui/press.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/contain.h"
#include "platform/host/device.h"
#include "platform/scene/object.h"
#include "platform/ui/group.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

using Axis = DragHandler::Axis;

// At 200 dots an inch this is 10 pixels.
constexpr float kDragThresholdInches = 0.05f;

// A null object has no handlers, so callers may pass an empty handle and the send does nothing.
template <class Handler>
std::vector<Handler*> HandlersOn(const Object* object) {
    std::vector<Handler*> handlers;
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Handler>
void Send(const Object* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(object)) {
        Contain([&] { (handler->*hook)(event); });
    }
}

bool AcceptsDrag(const Object* object, Axis axis) {
    for (const DragHandler* handler : HandlersOn<DragHandler>(object)) {
        if (handler->AcceptsDrag(axis)) {
            return true;
        }
    }
    return false;
}

template <class Test>
Object* NearestAtOrAbove(Object* object, Test test) {
    while (object && !test(object)) {
        object = object->Parent();
    }
    return object;
}

// An object whose group does not allow it still covers what lies behind: the answer is null, not
// the next object back.
Object* InteractableHit(Vec2 position) {
    Object* hit = ui::HitTest(position);
    return Group::Allows(hit) ? hit : nullptr;
}

}  // namespace

Object* Press::TargetOf(Object* hit) {
    return NearestAtOrAbove(hit, [](const Object* object) {
        return !HandlersOn<PressHandler>(object).empty() || !HandlersOn<ClickHandler>(object).empty();
    });
}

Press::Press(Vec2 position)
    : event_{position, position}, hit_(InteractableHit(position)), pressed_(TargetOf(hit_)) {
    for (const Object* object = hit_; object; object = object->Parent()) {
        // All handlers up to the root are asked, even after one has said true, because the call
        // also stops a coasting scroll view. Without a pressed object a drag can still start,
        // since it is sought from `hit_`.
        for (DragHandler* handler : HandlersOn<DragHandler>(object)) {
            if (handler->OnPressWithin()) {
                pressed_ = nullptr;
            }
        }
    }
    SetInside(true);
    Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void Press::Move(Vec2 position) {
    if (position == event_.position) {
        return;
    }
    event_.delta = position - std::exchange(event_.position, position);
    // Once the threshold is passed without a taker, later moves do not look for one again.
    if (!dragged_ && !is_past_threshold_) {
        BeginDragIfDue();
    }
    // The test for being over the object walks the canvases, so it is done only if somebody
    // listens.
    if (!HandlersOn<HoverHandler>(pressed_).empty()) {
        SetInside(IsOverPressed());
    }
    Send(dragged_, &DragHandler::OnDrag, event_);
}

void Press::Release(bool may_click) {
    const bool minds_where =
        !HandlersOn<ClickHandler>(pressed_).empty() || !HandlersOn<HoverHandler>(pressed_).empty();
    // Kept apart because EndPress clears `pressed_` before the click is sent.
    const Handle<Object> clicked = may_click && minds_where && IsOverPressed() ? pressed_ : nullptr;
    if (!clicked) {
        SetInside(false);
    }
    EndPress();
    Send(clicked, &ClickHandler::OnClick, event_);
    Send(dragged_, &DragHandler::OnEndDrag, event_);
}

bool Press::IsOverPressed() const {
    return pressed_ && TargetOf(InteractableHit(event_.position)) == pressed_;
}

void Press::SetInside(bool inside) {
    if (std::exchange(is_inside_, inside) != inside) {
        Send(pressed_, inside ? &HoverHandler::OnPointerEnter : &HoverHandler::OnPointerExit, event_);
    }
}

void Press::BeginDragIfDue() {
    const Vec2 travel = event_.position - event_.press_position;
    is_past_threshold_ = glm::length(travel) > kDragThresholdInches * device::Dpi();
    // An object that takes both directions needs no threshold, as the direction decides nothing.
    if (AcceptsDrag(pressed_, Axis::kHorizontal) && AcceptsDrag(pressed_, Axis::kVertical)) {
        dragged_ = pressed_;
    } else if (is_past_threshold_) {
        // A travel of (6, -8) is vertical, and so is a tie.
        const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? Axis::kHorizontal : Axis::kVertical;
        dragged_ = NearestAtOrAbove(hit_, [&](const Object* object) { return AcceptsDrag(object, axis); });
    }
    if (dragged_ && dragged_ != pressed_) {
        // The exit goes out before the up here; EndPress alone would send them the other way
        // round.
        SetInside(false);
        EndPress();
    }
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void Press::EndPress() {
    Send(pressed_, &PressHandler::OnPointerUp, event_);
    SetInside(false);
    // Cleared last, as both sends above need it. A second call then reaches nobody.
    pressed_ = nullptr;
}

void SendWheel(Vec2 position, Vec2 notches) {
    const auto takes_wheel = [](const Object* object) { return !HandlersOn<WheelHandler>(object).empty(); };
    Send(NearestAtOrAbove(InteractableHit(position), takes_wheel), &WheelHandler::OnWheel,
         {.position = position, .press_position = position, .scroll = notches});
}

}  // namespace engine
