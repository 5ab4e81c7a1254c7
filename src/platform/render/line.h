#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/render/renderer.h"

namespace engine {

// The colours at a line's two ends.
struct Gradient {
    Color start = kWhite;
    Color end = kWhite;

    bool operator==(const Gradient&) const = default;
};

// A smooth line with round joins and caps. Its points and width are in its own local units, and it always
// lies in its object's plane. Fewer than two points draw nothing.
class Line final : public Renderer {
public:
    void Read(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return points_; }
    void SetPoints(const std::vector<Vec3>& points);
    float Width() const { return width_; }
    void SetWidth(float width);
    const Gradient& GetGradient() const { return gradient_; }
    void SetGradient(const Gradient& gradient);

private:
    void Draw(DrawList& list) const override;

    std::vector<Vec3> points_;
    float width_ = 1;
    Gradient gradient_;
};

}  // namespace engine
