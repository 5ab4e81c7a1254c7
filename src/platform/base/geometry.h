// Vectors, colours and boxes. Everywhere in the engine x grows to the right and y grows upward.
#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;

// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// An upright rectangle, edges included.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Box&) const = default;
};

// Distances inward from the four edges.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

// Where an object's local plane lies in the world: the images of its two unit axes and of its origin.
struct Placement {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 local) const { return x_axis * local.x + y_axis * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    bool operator==(const Placement&) const = default;
};

// The smallest upright box around `local` once it is placed.
Box Enclose(const Box& local, const Placement& placement);

// What two boxes have in common; its size is zero or less when that is nothing.
Box Intersect(const Box& a, const Box& b);

// Equal but for the rounding of a few float operations.
bool Approximately(float a, float b);

}  // namespace engine
