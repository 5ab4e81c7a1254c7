/*
 * Collects layout requests and carries them out in rounds: a fitter sizes its rectangle from what
 * its content measures, then a group places its children. Enabling, resizing and changes of
 * children add requests; UpdateLayout works through them, while LayOutNow does a whole subtree at
 * once without the queue.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/base/per_run.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

struct Requests {
    std::vector<Handle<Object>> objects;
};

std::vector<Rect*> ActiveChildren(const Object& parent) {
    std::vector<Rect*> rects;
    for (const Object* child : parent.Children()) {
        if (child->IsActive() && child->GetRect()) {
            rects.push_back(child->GetRect());
        }
    }
    return rects;
}

void LayOut(const Object& object) {
    // The fitter goes first because Arrange reads the size that it sets.
    if (const auto* fitter = object.Get<ContentFitter>(); fitter && fitter->IsEnabled()) {
        fitter->Fit();
    }
    if (const auto* group = object.Get<LayoutGroup>(); group && group->IsEnabled()) {
        group->Arrange();
    }
}

}  // namespace

void LayoutGroup::Read(Fields& fields) {
    fields.Choose("direction", axis_, {{"horizontal", 0}, {"vertical", 1}});
    fields.Read("spacing", spacing_);
    fields.Read("padding", padding_);
    fields.Read("align", align_);
}

void LayoutGroup::OnEnable() {
    RequestLayout(GetObject());
}

void LayoutGroup::OnResized() {
    RequestLayout(GetObject());
}

void LayoutGroup::OnChildrenChanged() {
    RequestLayout(GetObject());
}

Vec2 LayoutGroup::Measure(float) const {
    const std::vector<Rect*> children = ActiveChildren(*GetObject());
    Vec2 size{0, 0};
    for (const Rect* child : children) {
        // Spacing falls between children only: widths 30 and 50 with spacing 10 and side paddings
        // of 5 make 30 + 60 + 10 = 100.
        size[axis_] += child->Size()[axis_] + (child == children.front() ? 0 : spacing_);
        size[1 - axis_] = std::max(size[1 - axis_], child->Size()[1 - axis_]);
    }
    return size + Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
}

void LayoutGroup::Arrange() const {
    const Box outer = GetObject()->EnsureRect().LocalBox();
    const Box inner{outer.min + Vec2(padding_.left, padding_.bottom),
                    outer.max - Vec2(padding_.right, padding_.top)};
    // Both sizes include the padding. The difference turns negative when the children do not fit,
    // and a centred row then spills over both ends alike.
    const Vec2 spare = outer.Size() - Measure(0);

    // A row runs from the left, a column from the top.
    float edge = axis_ == 0 ? inner.min.x + spare.x * align_.x : inner.max.y - spare.y * (1 - align_.y);
    for (const Rect* child : ActiveChildren(*GetObject())) {
        const Vec2 size = child->Size();
        Vec2 lower_left = inner.min + (inner.Size() - size) * align_;
        // `edge` is the left side of the next child in a row but its top in a column, hence the
        // height taken off.
        lower_left[axis_] = axis_ == 0 ? edge : edge - size.y;
        edge += axis_ == 0 ? size.x + spacing_ : -size.y - spacing_;
        child->GetObject()->GetTransform().SetLocalPosition({lower_left + size * child->Pivot(), 0});
    }
}

void ContentFitter::Read(Fields& fields) {
    fields.Read("width", fits_width_);
    fields.Read("height", fits_height_);
    fields.Read("maxWidth", max_width_);
}

void ContentFitter::OnEnable() {
    RequestLayout(GetObject());
}

void ContentFitter::Fit() const {
    if (const auto* content = GetObject()->Get<Measurable>()) {
        Rect& rect = GetObject()->EnsureRect();
        // When the width is not fitted, the present width is the limit, so the height is measured
        // for the width in use.
        const Vec2 needed = content->Measure(fits_width_ ? max_width_ : rect.Size().x);
        rect.SetSize({fits_width_ ? needed.x : rect.Size().x, fits_height_ ? needed.y : rect.Size().y});
    }
}

void RequestLayout(Object* object) {
    auto& objects = PerRun<Requests>().objects;
    // Only a repeat of the last request is skipped; others may stand in the list twice and are
    // laid out again.
    if (objects.empty() || objects.back() != object) {
        objects.emplace_back(object);
    }
}

void LayOutNow(Object* object) {
    if (!object) {
        return;
    }
    // Backwards, so that children have their sizes before their parent needs them.
    const std::vector<Object*> objects = object->Subtree();
    std::for_each(objects.rbegin(), objects.rend(), [](const Object* each) { LayOut(*each); });
}

void ui::UpdateLayout() {
    // A change of size asks for its parent's layout in turn. The bound ends a template that chases its own
    // tail.
    constexpr int kMaxRounds = 32;
    auto& objects = PerRun<Requests>().objects;
    for (int round = 0; round < kMaxRounds && !objects.empty(); ++round) {
        // Requests made during a round go into the emptied list and wait for the next one. What is
        // left after the last round stays for the next call.
        for (const Object* object : std::exchange(objects, {})) {
            if (object && object->IsActiveInTree()) {
                LayOut(*object);
            }
        }
    }
}

}  // namespace engine
