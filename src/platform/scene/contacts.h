// What a component implements to hear of contacts and overlaps. The engine has no physics that finds them:
// whoever does calls these.
#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/handle.h"

namespace engine {

class Object;

enum class ContactPhase { kEnter, kStay, kExit };

struct Contact {
    Handle<Object> other;
    Vec3 point;
    Vec3 normal;
};

class ContactListener {
public:
    virtual void OnContact(ContactPhase phase, const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

class OverlapListener {
public:
    virtual void OnOverlap(ContactPhase phase, Object* other) = 0;

protected:
    ~OverlapListener() = default;
};

}  // namespace engine
