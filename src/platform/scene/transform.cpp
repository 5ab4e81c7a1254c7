/*
 * Places an object in the world from its local position, scale and angles. Writes go through
 * `Set`, which marks this transform and those below it stale; `World` recomputes on the next read
 * and caches the result. The plane is handled by two axes and an origin, while depth has its own
 * offset and scale. The public setters do nothing while a rectangle drives the transform.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/base/redraw.h"
#include "platform/scene/object.h"

namespace engine {
namespace {

// An axis scaled to zero has no inverse; its local coordinate becomes 0 instead of infinity or
// NaN.
float Ratio(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (IsDriven()) {
        return;
    }
    Set(position_, position);
    if (Rect* rect = object_.GetRect()) {
        // Has to follow the write, because it works out the anchored position from the new local
        // position.
        rect->FollowLocalPosition();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (!IsDriven()) {
        Set(scale_, scale);
    }
}

void Transform::SetLocalAngles(Vec3 angles) {
    if (!IsDriven()) {
        Set(angles_, angles);
    }
}

void Transform::SetWorldPosition(Vec3 position) {
    const Object* parent = object_.Parent();
    SetLocalPosition(parent ? parent->GetTransform().PointToLocal(position) : position);
}

Vec3 Transform::PointToWorld(Vec3 local) const {
    const WorldState& world = World();
    return {world.placement.Point(local), world.z + local.z * world.z_scale};
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // Taking the origin away first leaves a pure direction, so one inverse serves both points and
    // directions.
    return DirectionToLocal(world - WorldPosition());
}

Vec3 Transform::DirectionToWorld(Vec3 local) const {
    const WorldState& world = World();
    return {world.placement.Direction(local), local.z * world.z_scale};
}

Vec3 Transform::DirectionToLocal(Vec3 world) const {
    const auto& [placement, z, z_scale] = World();
    const float area = Cross(placement.x_axis, placement.y_axis);
    // Solves for the multiples of the two axes that add up to `world`. With axes (2, 0) and (0, 4)
    // the area is 8, and (6, 4) gives 24 / 8 = 3 and 8 / 8 = 1. This also holds for axes that are
    // not at right angles.
    return {Ratio(Cross(world, placement.y_axis), area), Ratio(Cross(placement.x_axis, world), area),
            Ratio(world.z, z_scale)};
}

const Transform::WorldState& Transform::World() const {
    if (!world_is_stale_) {
        return world_;
    }
    // Asking the parent first brings every stale transform above up to date, so a fresh one never
    // stands below a stale one. `Invalidate` relies on that.
    const WorldState outer = object_.Parent() ? object_.Parent()->GetTransform().World() : WorldState{};
    // Only the z angle turns anything; the x and y angles are stored but have no part in the
    // placement.
    const float angle = glm::radians(angles_.z);
    const Vec2 turn = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    world_.placement = {outer.placement.Direction(turn * scale_.x),
                        outer.placement.Direction(Vec2(-turn.y, turn.x) * scale_.y),
                        outer.placement.Point(position_)};
    world_.z = outer.z + position_.z * outer.z_scale;
    world_.z_scale = outer.z_scale * scale_.z;
    world_is_stale_ = false;
    return world_;
}

void Transform::SetWorld(const WorldState& world) {
    const auto in_parent = [parent = object_.Parent()](Vec3 direction) {
        return parent ? parent->GetTransform().DirectionToLocal(direction) : direction;
    };
    const Vec2 x_axis = in_parent({world.placement.x_axis, 0});
    const Vec2 y_axis = in_parent({world.placement.y_axis, 0});
    // Lengths are never negative, so a mirrored placement is kept as a negative y scale. Axes (1,
    // 0) and (0, -2) have a cross product of -2 and become scale (1, -2) at angle 0.
    const float mirror = Cross(x_axis, y_axis) < 0 ? -1 : 1;
    SetLocalScale({glm::length(x_axis), glm::length(y_axis) * mirror, in_parent({0, 0, world.z_scale}).z});
    // The angle comes from the x axis alone, so a skew between the axes is not kept.
    SetLocalAngles({angles_.x, angles_.y, glm::degrees(std::atan2(x_axis.y, x_axis.x))});
    SetWorldPosition({world.placement.origin, world.z});
}

bool Transform::IsDriven() const {
    return object_.GetRect() && object_.GetRect()->IsDriven();
}

// Does not ask `IsDriven`, because the rectangle itself writes through here while it drives. An
// equal value returns early and so costs neither an invalidation nor a redraw.
void Transform::Set(Vec3& field, Vec3 value) {
    if (field == value) {
        return;
    }
    field = value;
    Invalidate();
    if (object_.IsActiveInTree()) {
        RequestRedraw();
    }
}

void Transform::Invalidate() {
    // Below a stale transform all are stale already.
    if (!std::exchange(world_is_stale_, true)) {
        for (Object* child : object_.Children()) {
            child->GetTransform().Invalidate();
        }
    }
}

}  // namespace engine
