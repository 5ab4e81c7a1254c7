// The life of objects and components, from creation to destruction. Every hook is called from here.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/contain.h"
#include "platform/scene/component.h"

namespace engine {

class Scene;

class Lifecycle {
public:
    // An object that counts as inactive, so that no hook runs on it or below it, until it is refreshed.
    static Object* CreateDormant(std::string name, Object* parent, Scene* scene);

    // Destroys a dormant root and makes its children roots in its place, dormant still.
    static void Dissolve(Object& root);

    // Brings the hooks up to date after a change of activity, parent or enabling.
    static void Refresh(Object& object);
    static void Refresh(Component& component);
    // Refreshes a new root. If an `OnCreate` in it throws, the root is discarded and the exception comes out
    // of this call, once every other hook of the refresh has run.
    static void CreateWhole(Object& root);
    // The same for a new component.
    static void CreateWhole(Component& component);

    // The passes of a frame.
    static void BeginNewComponents();
    static void RunFrame();
    static void RunAfterFrame();
    static void DestroyQueued();

    static void QueueDestruction(Object& object);
    static void QueueDestruction(Component& component);
    // Only between passes, or for dormant objects. All are torn down before any is freed; none may lie below
    // another.
    static void DestroyNow(const std::vector<Object*>& objects);

    // Calls `hook` on every created component of the objects that are active.
    template <class... Params, class... Args>
    static void Call(const std::vector<Object*>& objects, void (Component::*hook)(Params...),
                     const Args&... args) {
        for (Component* component : CreatedComponents(objects)) {
            Contain([&] { (component->*hook)(args...); });
        }
    }

    // The object of that ID, while it lives.
    static const Object* Living(int id);

private:
    static void Create(Component& component);
    static std::exception_ptr FirstCreationFailure(const std::function<void()>& refresh);
    static std::vector<Component*> CreatedComponents(const std::vector<Object*>& objects);
    static void MarkActivity(Object& object, bool active, std::vector<Object*>& changed);
    static void RunPass(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                        bool Component::*wanted);
    static void TearDown(Component& component);
    static bool TearDown(Object& object);
    // Each object and component leaves its remains, for the handles that outlive it.
    static void Free(Object& object);
};

}  // namespace engine
