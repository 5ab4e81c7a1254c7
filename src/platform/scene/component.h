// A component is one behaviour of an object. The engine calls its hooks; an exception ends only that call.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace engine {

class Fields;
class Object;

// A type as files name it: "Image", "CSnd", "Pipeloom.CBlock". Errors name a component so, and any other type
// that a handle refers to.
std::string ComponentName(const std::type_info& type);

class Component : public Entity {
public:
    virtual ~Component();

    // Not yet set in the constructor.
    Object* GetObject() const { return object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Created, enabled, and on an object that is active along with all its parents.
    bool IsRunning() const { return running_; }

    // Runs `routine` up to its first wait. On an object that is not active in its tree it is dropped unrun.
    void StartRoutine(Routine routine);

    // Takes the fields that a scene or template gives. All objects of that file exist; none is created yet.
    virtual void Read(Fields& /*fields*/) {}

    // Once, when its object is first active in its tree, whether the component is enabled or not. If it
    // throws, the component is disabled and its routines end, and the clone or `Add` that it is part of
    // fails.
    virtual void OnCreate() {}
    // Whenever `IsRunning` changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first frame pass in which it is running.
    virtual void OnBegin() {}
    // At destruction, if it was created. Everything destroyed along with it can still be reached.
    virtual void OnTeardown() {}

    // The next three reach created components on objects that are active in their tree.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    // A call by name: see `Object::Send`.
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

    // While running: the size of its object's rectangle changed.
    virtual void OnResized() {}
    // While running: a child was added, removed, moved in order, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class Object;

    // Every frame while running: all `OnFrame`, then routines, timers and tweens, then all `OnAfterFrame`.
    // These defaults take the component off the list of those to call, and are private so that no override
    // calls them.
    virtual void OnFrame() { wants_frame_ = false; }
    virtual void OnAfterFrame() { wants_after_frame_ = false; }

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool begun_ = false;
    bool torn_down_ = false;
    bool wants_frame_ = true;
    bool wants_after_frame_ = true;
};

// Takes the component off its object at the end of the frame. Does nothing for null.
void Destroy(Component* component);

}  // namespace engine
