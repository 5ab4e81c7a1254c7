// What a destroyed object or component leaves behind for the handles that outlive it: enough to name it, and
// no text until one of them is used.
#pragma once

#include <string>

namespace engine {

class Component;
class Object;

class Remains {
public:
    // An object's name and source, and its parent; a component's type and object. They last until the slot's
    // next occupant leaves its own.
    static void Leave(const Object& object);
    static void Leave(const Component& component);

    // "Prefabs/X.json: Contents/Icon", or "the Image on Prefabs/X.json: Contents/Icon". Empty when nothing is
    // left of it, or of something that held it.
    static std::string Describe(int slot, int id);
};

}  // namespace engine
