// The rectangle of a UI object, anchored in its parent's. Sizes and positions are always up to date: a write
// reaches every rectangle below at once.
#pragma once

#include "platform/base/geometry.h"

namespace engine {

class Object;

class Rect {
public:
    // Centred, and 100 x 100.
    explicit Rect(Object& object);
    Rect(const Rect&) = delete;
    Rect& operator=(const Rect&) = delete;

    Object* GetObject() const { return &object_; }

    // Anchors are fractions of the parent's rectangle, the pivot a fraction of this one; (0, 0) is the lower
    // left. Changing them keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchor_min_; }
    Vec2 AnchorMax() const { return anchor_max_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchored_position_; }
    void SetAnchoredPosition(Vec2 position);
    // How much larger it is than the box between its anchors.
    Vec2 SizeDelta() const { return size_delta_; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // From the lower left anchor to the lower left corner, and from the upper right one to that corner.
    Vec2 OffsetMin() const { return anchored_position_ - size_delta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + size_delta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    // In the object's own space, whose origin is the pivot.
    Box LocalBox() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    Box WorldBox() const;

    // For a root canvas: centres it on its parent's origin at this size and scale. From then on every other
    // write to the rectangle or the transform is ignored.
    void Drive(Vec2 size, float scale);
    bool IsDriven() const { return driven_; }

private:
    friend class Object;
    friend class Transform;

    Box ParentBox() const;
    Vec2 AnchorPoint() const;
    void Set(Vec2& field, Vec2 value);
    void Refresh();
    void FollowLocalPosition();

    Object& object_;
    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_position_{0, 0};
    Vec2 size_delta_{100, 100};
    Vec2 size_{100, 100};
    Box box_seen_by_children_;
    bool driven_ = false;
};

}  // namespace engine
