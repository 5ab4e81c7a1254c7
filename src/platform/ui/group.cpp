/*
 * Reads and sets the colour that Shape multiplies into the tint, and answers whether input may
 * pass.
 */
#include "platform/ui/group.h"

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"

namespace engine {

void Group::Read(Fields& fields) {
    fields.Read("color", color_);
    fields.Read("interactable", interactable_);
}

void Group::SetColor(Color color) {
    SetVisible(color_, color);
}

bool Group::Allows(const Object* object) {
    const Group* group = object ? object->GetInParents<Group>() : nullptr;
    // Climbs group by group; no group at all allows.
    return !group || (group->interactable_ && Allows(group->GetObject()->Parent()));
}

}  // namespace engine
