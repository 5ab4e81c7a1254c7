/*
 * Gives a graphic its rectangle both when it is read and when it is created, since drawing counts
 * on one.
 */
#include "platform/ui/graphic.h"

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"

namespace engine {

void Graphic::Read(Fields& fields) {
    GetObject()->EnsureRect();
    fields.Read("color", color_);
    fields.Read("catchesHits", catches_hits_);
}

void Graphic::OnCreate() {
    GetObject()->EnsureRect();
}

void Graphic::SetColor(Color color) {
    SetVisible(color_, color);
}

}  // namespace engine
