/*
 * Keeps one offset along its axis and shifts the content's rectangle by it. Drags set the offset
 * directly, while the wheel and GlideTo only set a target. After each frame one thing happens, in
 * this order of precedence: a drag is measured for speed, a glide goes on, leftover speed coasts,
 * or an overrun returns to the nearest end. Every change passes through SetOffset, which places
 * the content and tells the listeners.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/fields.h"
#include "platform/render/camera.h"
#include "platform/ui/pager.h"

namespace engine {
namespace {

// Rates are per second: that share of what is left goes each second, continuously.
constexpr float kGlideRate = 14;
constexpr float kFrictionRate = 2.5f;
constexpr float kOverrunFrictionRate = 30;
constexpr float kVelocityRate = 30;
constexpr float kRestingSpeed = 20;
constexpr float kRunningSpeed = 200;
constexpr float kWheelStep = 140;

float Remaining(float rate, float seconds) {
    // Exponential, so two steps of 0.01 seconds leave the same share as one of 0.02.
    return std::exp(-rate * seconds);
}

// Follows the finger ever less, and never by more than half the view.
float RubberBand(float overrun, float view_length) {
    // In a view of 400, an overrun of 400 shows as 400 * 400 / 1600 = 100.
    return overrun * view_length / (2 * (std::abs(overrun) + view_length));
}

float UndoRubberBand(float shown, float view_length) {
    // The inverse: 100 shown in a view of 400 gives back 400. The lower bound keeps the divisor
    // above zero when half the view or more is shown.
    return 2 * shown * view_length / std::max(view_length - 2 * std::abs(shown), 1.0f);
}

}  // namespace

void ScrollView::Read(Fields& fields) {
    fields.Choose("direction", axis_, {{"horizontal", 0}, {"vertical", 1}});
    if (!fields.Read("content", content_)) {
        fields.Fail("expected the field \"content\"");
    }
    GetObject()->EnsureRect();
    Rect& rect = content_->EnsureRect();
    // Taken before the anchors change, since the size can depend on them, and set again at the
    // end.
    const float length = rect.Size()[axis_];
    IsVertical() ? rect.SetAnchors({0, 1}, {1, 1}) : rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot(IsVertical() ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    rect.SetAnchoredPosition({0, 0});
    SetContentLength(length);
}

void ScrollView::OnDisable() {
    drag_.reset();
    // Finishes a glide at once and brings an overrun back within the ends.
    JumpTo(Clamped(target_.value_or(offset_)));
}

float ScrollView::ViewLength() const {
    return GetObject()->GetRect()->Size()[axis_];
}

void ScrollView::SetContentLength(float length) {
    content_->GetRect()->SetSizeDelta(IsVertical() ? Vec2(0, length) : Vec2(length, 0));
}

void ScrollView::JumpTo(float offset) {
    target_.reset();
    velocity_ = 0;
    SetOffset(offset);
}

bool ScrollView::AcceptsDrag(Axis axis) const {
    return (axis == Axis::kVertical) == IsVertical();
}

// The press that stops a running list is not meant for the row that happens to be under the finger.
bool ScrollView::OnPressWithin() {
    // The speed is cleared whatever the answer. It can outlast a call of GlideTo, so a view with a
    // target does not count as running.
    return std::abs(std::exchange(velocity_, 0.0f)) > kRunningSpeed && !target_;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    JumpTo(offset_);
    // Undoing the rubber band keeps content caught past its end from jumping under the finger.
    const float start = Clamped(offset_) + UndoRubberBand(offset_ - Clamped(offset_), ViewLength());
    // The pointer's place before this move, so that the move that began the drag counts too.
    drag_ = {start, Along(event.position - event.delta), offset_};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (drag_) {
        const float wanted = drag_->start_offset + Along(event.position) - drag_->start_pointer;
        SetOffset(Clamped(wanted) + RubberBand(wanted - Clamped(wanted), ViewLength()));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    drag_.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // It would leave a pager between two pages.
    if (!GetObject()->Get<Pager>()) {
        // Adds to the target of a running glide, so two quick notches down from 0 lead to 280, not
        // to somewhere past 140.
        GlideTo(Clamped(target_.value_or(offset_) + (event.scroll.x - event.scroll.y) * kWheelStep));
    }
}

void ScrollView::OnAfterFrame() {
    const float seconds = clock::Delta(TimeBase::kReal);
    // The speed below is a division by this.
    if (seconds <= 0) {
        return;
    }
    if (drag_) {
        const float speed = (offset_ - std::exchange(drag_->offset_last_frame, offset_)) / seconds;
        // Blends the frame's speed in, so one uneven frame does not decide the speed at release,
        // and a finger held still lets it fade.
        velocity_ = speed + (velocity_ - speed) * Remaining(kVelocityRate, seconds);
    } else if (target_) {
        Glide(*target_, seconds);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        Coast(seconds);
    } else if (offset_ != Clamped(offset_)) {
        Glide(Clamped(offset_), seconds);
    }
}

void ScrollView::Glide(float target, float seconds) {
    const float distance = (offset_ - target) * Remaining(kGlideRate, seconds);
    // The rest shrinks but would not reach zero by itself, so the last half unit is jumped, which
    // also clears the target.
    std::abs(distance) < 0.5f ? JumpTo(target) : SetOffset(target + distance);
}

void ScrollView::Coast(float seconds) {
    velocity_ *= Remaining(offset_ == Clamped(offset_) ? kFrictionRate : kOverrunFrictionRate, seconds);
    SetOffset(offset_ + velocity_ * seconds);
}

float ScrollView::Clamped(float offset) const {
    // Content of 1000 in a view of 400 scrolls from 0 to 600; content shorter than the view stays
    // at 0.
    return std::clamp(offset, 0.0f, std::max(content_->GetRect()->Size()[axis_] - ViewLength(), 0.0f));
}

// In the direction in which the offset grows: up, or to the left.
float ScrollView::Along(Vec2 screen) const {
    const Vec3 local = GetObject()->GetTransform().DirectionToLocal({ScreenToWorld(screen), 0});
    return IsVertical() ? local.y : -local.x;
}

void ScrollView::SetOffset(float offset) {
    if (std::exchange(offset_, offset) != offset) {
        content_->GetRect()->SetAnchoredPosition(IsVertical() ? Vec2(0, offset) : Vec2(-offset, 0));
        scrolled_.Raise();
    }
}

}  // namespace engine
