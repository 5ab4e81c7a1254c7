// What a component cannot do without. Its creation hook asks for each part of its template that it needs, so
// that a damaged file is named at once, and not by a failure at first use.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/object.h"
#include "platform/scene/spot.h"

namespace engine {

// "Prefabs/Engine/E_Block.json: BlockSprite is missing". Where the parts below came from other templates, it
// names them too, since one of them may have lost the part.
[[noreturn]] void FailMissing(const Object& where, std::string_view part);

// Hands back `found`, what a search on or below `where` found for the part of that name: a child, a
// component, or anything else that tests false when there is none.
template <class Part>
Part Require(Part found, const Object& where, std::string_view part) {
    if (!found) {
        FailMissing(where, part);
    }
    return found;
}

// The first `T` on or below `where`, as `Object::GetInChildren` finds it.
template <class T>
T* RequireComponent(const Object& where) {
    return Require(where.GetInChildren<T>(), where, ComponentName(typeid(T)));
}

// The `T` on `where` itself.
template <class T>
T* RequireOwnComponent(const Object& where) {
    return Require(where.Get<T>(), where, ComponentName(typeid(T)));
}

// The first `T` on or below the object of that path below `where`.
template <class T>
T* RequirePart(const Object& where, std::string_view path) {
    return RequireComponent<T>(*Require(where.Find(path), where, path));
}

}  // namespace engine
