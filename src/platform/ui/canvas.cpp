/*
 * Places a canvas in the drawing order and sizes root canvases to the screen. A CanvasScaler on
 * the same object supplies the size, and its changes come back through Apply to FitScreen, which
 * drives the rectangle.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"
#include "platform/host/device.h"
#include "platform/scene/roster.h"

namespace engine {

void Canvas::Read(Fields& fields) {
    fields.Choose("mode", mode_, {{"overlay", Mode::kOverlay}, {"camera", Mode::kCamera}});
    fields.Read("overridesSorting", overrides_sorting_);
    ReadSorting(fields, sorting_);
    // Children are created before their parents, and should find their rectangles at their true size.
    FitScreen();
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
    FitScreen();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}

void Canvas::Shape(Appearance& appearance) const {
    // A root sets the whole order; a nested canvas that overrides sorting keeps the overlay flag
    // it inherited, and any other leaves the order alone.
    if (IsRoot()) {
        appearance.order = {mode_ == Mode::kOverlay, sorting_, Id()};
    } else if (overrides_sorting_) {
        appearance.order = {appearance.order.overlay, sorting_, Id()};
    }
}

void Canvas::SetMode(Mode mode) {
    SetVisible(mode_, mode);
}

void Canvas::SetSorting(Sorting sorting) {
    SetVisible(sorting_, sorting);
}

void Canvas::SetOverridesSorting(bool overrides) {
    SetVisible(overrides_sorting_, overrides);
}

bool Canvas::IsRoot() const {
    const Object* parent = GetObject()->Parent();
    // The search begins at the parent because GetInParents counts the object itself.
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::FitScreen() {
    // A clone is born a root; one that overrides sorting is meant to go below another canvas.
    if (IsRoot() && !overrides_sorting_) {
        const auto* scaler = GetObject()->Get<CanvasScaler>();
        const Vec2 size = scaler ? scaler->CanvasSize() : Vec2(device::ScreenSize());
        GetObject()->EnsureRect().Drive(size, kWorldHeight / size.y);
    }
}

void CanvasScaler::Read(Fields& fields) {
    // The mere presence of a reference size turns scaling on.
    scales_with_screen_ = fields.Read("referenceSize", reference_size_);
    // Unless the canvas has yet to read its own fields.
    if (GetObject()->EnsureRect().IsDriven()) {
        Apply();
    }
}

void CanvasScaler::SetScalesWithScreen(bool scales) {
    scales_with_screen_ = scales;
    Apply();
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
    reference_size_ = size;
    Apply();
}

Vec2 CanvasScaler::CanvasSize() const {
    const Vec2 screen = device::ScreenSize();
    const Vec2 fit = screen / reference_size_;
    // The smaller ratio wins: a 1080 by 2400 screen with the reference 720 by 1280 has ratios 1.5
    // and 1.875, so the canvas is 720 by 1600.
    return scales_with_screen_ ? screen / std::min(fit.x, fit.y) : screen;
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetObject()->Get<Canvas>()) {
        canvas->FitScreen();
    }
}

}  // namespace engine
