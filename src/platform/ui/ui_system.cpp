// The walk over the canvases that drawing and hit testing share.
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/assets/component_types.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/list_view.h"
#include "platform/ui/mask.h"
#include "platform/ui/pager.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace engine::ui {
namespace {

// `visit` answers whether to go on below the object.
template <class Visit>
void Walk(Object& object, const Appearance& outer, Visit& visit) {
    // Only order, clip and tint pass down. The graphic and its hiding start afresh, so a mask that
    // hides its own graphic does not hide those of its children.
    Appearance appearance{outer.order, outer.clip, outer.tint};
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const Element*>(component.get());
            element && element->IsRunning()) {
            // Running elements apply in component order and before the visit, so what they change
            // holds for this object as well as for all below it.
            element->Shape(appearance);
        }
    }
    if (!visit(object, appearance)) {
        return;
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) {
            Walk(*child, appearance, visit);
        }
    }
}

template <class Visit>
void WalkCanvases(Visit visit) {
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        // Canvases that are not roots are left out here, as the walk goes down through all active
        // children and would otherwise visit their objects twice.
        if (canvas->IsRoot()) {
            Walk(*canvas->GetObject(), {}, visit);
        }
    }
}

bool IsClippedAway(const Object& object, const Appearance& appearance) {
    const Object* parent = object.Parent();
    // Only a page or row is dropped with all below it: elsewhere a child may reach out of its parent.
    const bool is_scrolled = appearance.clip && object.GetRect() && parent && parent->Parent() &&
                             parent->Parent()->Get<ScrollView>();
    // The first test also guards the second: it is true only with a clip and a rectangle at hand.
    return is_scrolled && Intersect(*appearance.clip, object.GetRect()->WorldBox()).IsEmpty();
}

bool Covers(const Object& object, Vec2 point) {
    const Box box = object.GetRect()->WorldBox();
    return !box.IsEmpty() && box.Contains(point);
}

}  // namespace

Object* HitTest(Vec2 position) {
    const Vec2 point = ScreenToWorld(position);
    Object* front = nullptr;
    DrawOrder front_order;
    WalkCanvases([&](Object& object, const Appearance& appearance) {
        // A mask further down can only narrow the clip, so nothing below is looked at either.
        if (appearance.clip && !appearance.clip->Contains(point)) {
            return false;
        }
        // On equal orders the later visited object wins, as it is also drawn later: of two
        // overlapping siblings the second is hit, and a child before its parent. A graphic that a
        // mask hides still catches hits.
        if (appearance.graphic && appearance.graphic->CatchesHits() &&
            (!front || appearance.order >= front_order) && Covers(object, point)) {
            front = &object;
            front_order = appearance.order;
        }
        return true;
    });
    return front;
}

std::vector<Object*> ObjectsInDrawingOrder() {
    std::vector<std::pair<DrawOrder, Object*>> ordered;
    WalkCanvases([&](Object& object, const Appearance& appearance) {
        // Objects without a graphic are listed too, and so are those that are clipped away. One
        // without a rectangle is skipped, but its children are still visited.
        if (object.GetRect()) {
            ordered.emplace_back(appearance.order, &object);
        }
        return true;
    });
    // Must be stable, to keep the walk's order among equals: A, B and C with orders 0, 1 and 0
    // come out as A, C, B.
    std::ranges::stable_sort(ordered, {}, &std::pair<DrawOrder, Object*>::first);
    std::vector<Object*> objects;
    for (const auto& [order, object] : ordered) {
        objects.push_back(object);
    }
    return objects;
}

void Draw(DrawList& list) {
    WalkCanvases([&](const Object& object, const Appearance& appearance) {
        if (IsClippedAway(object, appearance)) {
            return false;
        }
        if (appearance.graphic && !appearance.hides_graphic) {
            // The walk follows the tree rather than the drawing order, so the list is told the
            // order of each graphic.
            list.Begin(appearance.order);
            list.SetClip(appearance.clip);
            appearance.graphic->Draw(list, appearance, appearance.graphic->GetColor() * appearance.tint);
        }
        return true;
    });
}

// Types are registered under strings of their own, so renaming a class does not change its
// registered name.
void RegisterComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<ContentFitter>("ContentFitter");
    RegisterComponent<EventSystem>("EventSystem");
    RegisterComponent<Group>("Group");
    RegisterComponent<Image>("Image");
    RegisterComponent<InputModule>("InputModule");
    RegisterComponent<LayoutGroup>("LayoutGroup");
    RegisterComponent<ListView>("ListView");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<Pager>("Pager");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<Text>("Text");
}

}  // namespace engine::ui
