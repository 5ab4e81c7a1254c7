#pragma once

#include <optional>

#include "platform/base/event.h"
#include "platform/ui/pointer.h"

namespace engine {

// Moves its content along one axis by drag and wheel, with inertia and soft ends, in real time. The content
// is as broad as the view; its length is its own.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    void Read(Fields& fields) override;
    void OnDisable() override;

    bool IsVertical() const { return axis_ == 1; }
    Object* Content() const { return content_; }
    float ViewLength() const;
    void SetContentLength(float length);

    // How far it has scrolled from the top or the left, and how fast, in its own units.
    float Offset() const { return offset_; }
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return drag_.has_value(); }
    void JumpTo(float offset);
    void GlideTo(float offset) { target_ = offset; }
    Event<>& Scrolled() { return scrolled_; }

    bool AcceptsDrag(Axis axis) const override;
    bool OnPressWithin() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    struct Drag {
        float start_offset;
        float start_pointer;
        float offset_last_frame;
    };

    void OnAfterFrame() override;
    void Glide(float target, float seconds);
    void Coast(float seconds);
    float Clamped(float offset) const;
    float Along(Vec2 screen) const;
    void SetOffset(float offset);

    int axis_ = 1;
    Handle<Object> content_;
    float offset_ = 0;
    float velocity_ = 0;
    std::optional<Drag> drag_;
    std::optional<float> target_;
    Event<> scrolled_;
};

}  // namespace engine
