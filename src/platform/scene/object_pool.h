#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/handle.h"

namespace engine {

class Object;
class Template;

// Objects of one template that are hidden and used again instead of being destroyed.
class ObjectPool {
public:
    ObjectPool(std::shared_ptr<Template> origin, Object* parent, int ready_count);

    // A waiting object, or a new one when none waits.
    Object* Spawn(std::string name);
    // Does nothing for an object that this pool has not handed out.
    void Despawn(Object* object, bool destroy = false);
    void DespawnAll(bool destroy = false);
    void DestroyWaiting();

private:
    std::shared_ptr<Template> origin_;
    Handle<Object> parent_;
    std::vector<Handle<Object>> waiting_;
    std::vector<Handle<Object>> spawned_;
};

}  // namespace engine
