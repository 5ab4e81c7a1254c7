// Where an object stands under its parent. The game is flat: of the three angles only z turns anything.
#pragma once

#include "platform/base/geometry.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // With a rectangle this is one state with its anchored position: the last write wins.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    // In degrees, counter-clockwise.
    Vec3 LocalAngles() const { return angles_; }
    void SetLocalAngles(Vec3 angles);

    Vec3 WorldPosition() const { return PointToWorld({0, 0, 0}); }
    void SetWorldPosition(Vec3 position);
    const Placement& WorldPlacement() const { return World().placement; }

    // Under a scale of 0, everything maps to the local origin.
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    // Rotation and scale only.
    Vec3 DirectionToWorld(Vec3 local) const;
    Vec3 DirectionToLocal(Vec3 world) const;

private:
    friend class Lifecycle;
    friend class Object;
    friend class Rect;

    struct WorldState {
        Placement placement;
        float z = 0;
        float z_scale = 1;
    };

    const WorldState& World() const;
    bool IsDriven() const;
    void Set(Vec3& field, Vec3 value);
    void Invalidate();
    void SetWorld(const WorldState& world);

    Object& object_;
    Vec3 position_{0, 0, 0};
    Vec3 scale_{1, 1, 1};
    Vec3 angles_{0, 0, 0};
    mutable WorldState world_;
    mutable bool world_is_stale_ = true;
};

}  // namespace engine
