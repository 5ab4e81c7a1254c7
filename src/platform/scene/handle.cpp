/*
 * Gives each entity a slot and a fresh ID, and tells a handle whether the pair that it stored
 * still matches. Destruction clears the slot's ID, so old handles stop matching without being
 * tracked.
 */
#include "platform/scene/handle.h"

#include <vector>

#include "platform/base/error.h"
#include "platform/base/lasting.h"
#include "platform/scene/component.h"
#include "platform/scene/remains.h"

namespace engine {
namespace {

// Each slot holds the ID of the entity that has it now, or 0.
struct Slots {
    std::vector<int> ids;
    std::vector<int> free;
    int last_id = 0;
};

}  // namespace

Entity::Entity() {
    auto& slots = Lasting<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<int>(slots.ids.size()));
        slots.ids.push_back(0);
    }
    slot_ = slots.free.back();
    slots.free.pop_back();
    id_ = slots.ids[slot_] = ++slots.last_id;
}

Entity::~Entity() {
    auto& slots = Lasting<Slots>();
    slots.ids[slot_] = 0;
    slots.free.push_back(slot_);
}

// A slot is reused, but under a higher ID: once entity 1 has left slot 0 and entity 2 has taken
// it, a handle with slot 0 and ID 1 finds 2 there and reads as dead.
bool Entity::IsAlive(int slot, int id) {
    return Lasting<Slots>().ids[slot] == id;
}

std::string Entity::Epitaph(int slot, int id) {
    return Remains::Describe(slot, id);
}

void Entity::FailNullHandle(int slot, int id, const std::type_info& type) {
    if (const std::string held = Epitaph(slot, id); !held.empty()) {
        throw Error(held + " was used after it had been destroyed");
    }
    const std::string name = ComponentName(type);
    throw Error(id == 0 ? "a handle that was never given its " + name + " was used"
                        : "a handle whose " + name + " has been destroyed was used");
}

}  // namespace engine
