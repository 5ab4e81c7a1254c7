/*
 * Turns anchors, pivot, anchored position and size delta into a size and a transform position. The
 * setters store their input and end in `Refresh`, which recomputes both and goes down into the
 * children when the local box has changed. A position written straight to the transform comes back
 * through `FollowLocalPosition`. Once driven, the setters change nothing, but a parent's refresh
 * still gets through.
 */
#include "platform/scene/rect.h"

#include "platform/base/redraw.h"
#include "platform/scene/object.h"

namespace engine {

Rect::Rect(Object& object) : object_(object) {}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    if (!driven_) {
        anchor_min_ = min;
        anchor_max_ = max;
        Refresh();
    }
}

void Rect::SetPivot(Vec2 pivot) {
    Set(pivot_, pivot);
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Set(anchored_position_, position);
}

void Rect::SetSizeDelta(Vec2 delta) {
    Set(size_delta_, delta);
}

void Rect::SetSize(Vec2 size) {
    // In a parent 200 wide, anchors at 0 and 0.5 span 100, so a width of 150 is stored as a delta
    // of 50.
    SetSizeDelta(size - ParentBox().Size() * (anchor_max_ - anchor_min_));
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and 30 with a pivot of 0.5 give a size delta of 20 and an anchored position of
    // 20.
    SetAnchoredPosition(min + (max - min) * pivot_);
}

Box Rect::WorldBox() const {
    return Enclose(LocalBox(), object_.GetTransform().WorldPlacement());
}

void Rect::Drive(Vec2 size, float scale) {
    driven_ = true;
    // Assigned directly, because `Set` refuses writes once `driven_` is true. `Transform::Set`
    // below skips that check too, unlike the transform's public setters.
    anchor_min_ = anchor_max_ = pivot_ = {0.5f, 0.5f};
    anchored_position_ = {0, 0};
    size_delta_ = size;

    Transform& transform = object_.GetTransform();
    transform.Set(transform.position_, {0, 0, 0});
    transform.Set(transform.scale_, Vec3(scale));
    transform.Set(transform.angles_, {0, 0, 0});
    Refresh();
}

Box Rect::ParentBox() const {
    const Rect* parent = object_.Parent() ? object_.Parent()->GetRect() : nullptr;
    return parent ? parent->LocalBox() : Box{};
}

// Where the pivot lies in the parent's space at an anchored position of zero.
Vec2 Rect::AnchorPoint() const {
    const Box parent = ParentBox();
    // A parent from -100 to 100 with anchors at 0.5 and 1 and a pivot of 0.5 gives the fraction
    // 0.75, which is 50.
    return parent.min + parent.Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void Rect::Set(Vec2& field, Vec2 value) {
    if (!driven_ && field != value) {
        field = value;
        Refresh();
    }
}

void Rect::FollowLocalPosition() {
    // The inverse of the position that `Refresh` writes. It sets the field without a refresh, as
    // the transform has already moved.
    anchored_position_ = Vec2(object_.GetTransform().LocalPosition()) - AnchorPoint();
}

void Rect::Refresh() {
    const Vec2 old_size =
        std::exchange(size_, ParentBox().Size() * (anchor_max_ - anchor_min_) + size_delta_);
    Transform& transform = object_.GetTransform();
    transform.Set(transform.position_, {AnchorPoint() + anchored_position_, transform.position_.z});

    // The box covers both size and pivot, which is all that children read from this rectangle. A
    // mere move ends here.
    if (std::exchange(box_seen_by_children_, LocalBox()) == LocalBox()) {
        return;
    }
    if (object_.IsActiveInTree()) {
        RequestRedraw();
    }
    // By index, since a resized child's hook may add siblings.
    for (std::size_t i = 0; i < object_.Children().size(); ++i) {
        if (Rect* child = object_.Children()[i]->GetRect()) {
            child->Refresh();
        }
    }
    // A new pivot changes the box but not the size, so it refreshes the children without calling
    // these hooks.
    if (size_ != old_size) {
        object_.Notify(&Component::OnResized);
        if (object_.Parent()) {
            object_.Parent()->Notify(&Component::OnChildrenChanged);
        }
    }
}

}  // namespace engine
