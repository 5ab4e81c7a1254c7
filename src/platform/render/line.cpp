/*
 * Holds a line's points, width and colours, and passes them to the draw list with its object's
 * world placement.
 */
#include "platform/render/line.h"

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"
#include "platform/render/draw_list.h"

namespace engine {

void Line::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("points", points_);
    fields.Read("width", width_);
    fields.Read("color", gradient_.start);
    // The file gives one colour for both ends; SetGradient can part them.
    gradient_.end = gradient_.start;
}

void Line::SetPoints(const std::vector<Vec3>& points) {
    SetVisible(points_, points);
}

void Line::SetWidth(float width) {
    SetVisible(width_, width);
}

void Line::SetGradient(const Gradient& gradient) {
    SetVisible(gradient_, gradient);
}

void Line::Draw(DrawList& list) const {
    if (points_.size() >= 2) {
        // The list only views `points_`, so they must not change until it is painted.
        list.AddLine(points_, width_, GetObject()->GetTransform().WorldPlacement(), gradient_);
    }
}

}  // namespace engine
