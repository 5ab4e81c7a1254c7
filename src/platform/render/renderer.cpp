/*
 * Enters a renderer in the roster while it is enabled, and fills the draw list by going through
 * that roster, announcing each renderer's sorting and id before it adds its own drawing.
 */
#include "platform/render/renderer.h"

#include "platform/base/redraw.h"
#include "platform/render/draw_list.h"
#include "platform/scene/roster.h"

namespace engine {

void Renderer::Read(Fields& fields) {
    ReadSorting(fields, sorting_);
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(this);
}

void Renderer::SetSorting(Sorting sorting) {
    SetVisible(sorting_, sorting);
}

void Renderer::DrawAll(DrawList& list) {
    for (const Renderer* renderer : Roster<Renderer>::All()) {
        list.Begin({.sorting = renderer->sorting_, .id = renderer->Id()});
        renderer->Draw(list);
    }
}

}  // namespace engine
