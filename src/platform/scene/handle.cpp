#include "platform/scene/handle.h"

#include <vector>

#include "platform/base/error.h"
#include "platform/base/lasting.h"
#include "platform/scene/component.h"

namespace engine {
namespace {

// Each slot holds the ID of the entity that has it now, or 0, and the last words of the one before.
struct Epitaph {
    int id = 0;
    std::string text;
};

struct Slots {
    std::vector<int> ids;
    std::vector<Epitaph> epitaphs;
    std::vector<int> free;
    int last_id = 0;
};

}  // namespace

Entity::Entity() {
    auto& slots = Lasting<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<int>(slots.ids.size()));
        slots.ids.push_back(0);
        slots.epitaphs.emplace_back();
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

bool Entity::IsAlive(int slot, int id) {
    return Lasting<Slots>().ids[slot] == id;
}

void Entity::SetEpitaph(std::string epitaph) const {
    Lasting<Slots>().epitaphs[slot_] = {id_, std::move(epitaph)};
}

void Entity::FailNullHandle(int slot, int id, const std::type_info& type) {
    const auto& epitaphs = Lasting<Slots>().epitaphs;
    if (id != 0 && epitaphs[slot].id == id) {
        throw Error(epitaphs[slot].text + " was used after it had been destroyed");
    }
    const std::string name = ComponentName(type);
    throw Error(id == 0 ? "a handle that was never given its " + name + " was used"
                        : "a handle whose " + name + " has been destroyed was used");
}

}  // namespace engine
