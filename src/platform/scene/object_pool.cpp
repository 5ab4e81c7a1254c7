/*
 * Reuses clones of one template: Despawn hides an object and puts it on the waiting list, and
 * Spawn takes the last one from there or clones when none is left.
 */
#include "platform/scene/object_pool.h"

#include "platform/assets/template.h"
#include "platform/scene/object.h"

namespace engine {

ObjectPool::ObjectPool(std::shared_ptr<Template> origin, Object* parent, int ready_count)
    : origin_(std::move(origin)), parent_(parent) {
    for (int i = 0; i < ready_count; ++i) {
        Spawn(origin_->Name());
    }
    DespawnAll();
}

Object* ObjectPool::Spawn(std::string name) {
    std::erase(waiting_, nullptr);
    Object* object = nullptr;
    if (waiting_.empty()) {
        object = origin_->Clone();
        object->SetParent(parent_);
    } else {
        object = waiting_.back();
        waiting_.pop_back();
    }
    // Named before it is shown, so that hooks run by SetActive see the new name.
    object->SetName(std::move(name));
    spawned_.emplace_back(object);
    object->SetActive(true);
    return object;
}

void ObjectPool::Despawn(Object* object, bool destroy) {
    // A null argument erases the entries that read as null and then returns. DespawnAll needs
    // this, as its loop would not end if such an entry stayed at the back.
    if (std::erase(spawned_, object) == 0 || !object) {
        return;
    }
    object->SetActive(false);
    if (destroy) {
        Destroy(object);
    } else {
        object->SetParent(parent_);
        waiting_.emplace_back(object);
    }
}

void ObjectPool::DespawnAll(bool destroy) {
    while (!spawned_.empty()) {
        Despawn(spawned_.back(), destroy);
    }
}

void ObjectPool::DestroyWaiting() {
    for (Object* object : std::exchange(waiting_, {})) {
        Destroy(object);
    }
}

}  // namespace engine
