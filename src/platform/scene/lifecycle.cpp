/*
 * Keeps the table that owns the objects, and takes components through creation, enabling, frame
 * passes and teardown. Refresh compares the stored flags with what activity and enabling now call
 * for, and runs hooks for the difference. Components that start to run are queued for OnBegin and
 * then join the lists that the frame passes walk. Queued destruction waits for DestroyQueued,
 * which tears down before it frees. Flags change before the matching hook is called, because a
 * hook may re-enter this code.
 */
#include "platform/scene/lifecycle.h"

#include <exception>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/base/lasting.h"
#include "platform/base/redraw.h"
#include "platform/scene/object.h"
#include "platform/scene/remains.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

struct World {
    std::unordered_map<int, std::unique_ptr<Object>> objects;
    std::vector<Handle<Component>> to_begin;
    std::vector<Handle<Component>> on_frame;
    std::vector<Handle<Component>> on_after_frame;
    std::vector<Handle<Component>> doomed_components;
    std::vector<Handle<Object>> doomed_objects;
    // While a whole root is created: the first `OnCreate` that failed in it, which is not logged.
    std::optional<std::exception_ptr> creation_failure;
};

}  // namespace

Object* Lifecycle::CreateDormant(std::string name, Object* parent, Scene* scene) {
    std::unique_ptr<Object> owned(new Object(std::move(name), scene));
    Object* object = owned.get();
    Lasting<World>().objects.emplace(object->Id(), std::move(owned));
    object->parent_ = parent;
    object->Siblings().push_back(object);
    return object;
}

const Object* Lifecycle::Living(int id) {
    const auto& objects = Lasting<World>().objects;
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second.get();
}

void Lifecycle::Dissolve(Object& root) {
    // Emptying the child list first keeps the children out of the teardown and freeing of the
    // root. Each needs its scene set before Siblings is called, which reads root_scene_ once there
    // is no parent.
    for (Object* child : std::exchange(root.children_, {})) {
        child->parent_ = nullptr;
        child->root_scene_ = root.root_scene_;
        child->transform_.Invalidate();
        child->Siblings().push_back(child);
    }
    DestroyNow({&root});
}

// Sets the flags of the whole branch before any hook runs, and lists children ahead of their
// parent: A with children B and C gives B, C, A. A child that is itself switched off is skipped
// with all below it, since it is inactive in the tree either way.
void Lifecycle::MarkActivity(Object& object, bool active, std::vector<Object*>& changed) {
    object.active_in_tree_ = active;
    for (Object* child : object.children_) {
        if (child->active_) {
            MarkActivity(*child, active, changed);
        }
    }
    changed.push_back(&object);
}

void Lifecycle::Refresh(Object& object) {
    const bool active = object.active_ && (!object.parent_ || object.parent_->active_in_tree_);
    if (active == object.active_in_tree_) {
        return;
    }
    std::vector<Object*> changed;
    MarkActivity(object, active, changed);
    RequestRedraw();
    if (!active) {
        routines::DropOrphans();
    }
    for (Object* each : changed) {
        // By index, since a hook may add components.
        for (std::size_t i = 0; i < each->components_.size(); ++i) {
            Refresh(*each->components_[i]);
        }
    }
}

void Lifecycle::Refresh(Component& component) {
    const Object& object = *component.object_;
    if (component.torn_down_) {
        return;
    }
    // created_ is set before OnCreate runs, so a refresh from inside that hook cannot create the
    // component twice.
    if (object.active_in_tree_ && !std::exchange(component.created_, true)) {
        Create(component);
    }
    // Read afresh: `OnCreate` may have hidden the object.
    const bool running = component.enabled_ && object.active_in_tree_;
    if (std::exchange(component.running_, running) == running) {
        return;
    }
    RequestRedraw();
    if (running && !component.begun_) {
        Lasting<World>().to_begin.emplace_back(&component);
    }
    Contain([&] { running ? component.OnEnable() : component.OnDisable(); });
}

// A component that could not be made whole would fail again in every later hook and routine. It stays, as
// callbacks that it has left may still reach it.
void Lifecycle::Create(Component& component) {
    try {
        component.OnCreate();
    } catch (...) {
        // Refresh reads enabled_ after this returns, so a component that failed here does not go
        // on to run.
        component.enabled_ = false;
        routines::Drop(component);
        auto& failure = Lasting<World>().creation_failure;
        // No value means that nobody is collecting failures, so this one is logged. A null pointer
        // means that the first is still awaited, and one already set is kept.
        if (!failure) {
            LogCurrentException();
        } else if (!*failure) {
            *failure = std::current_exception();
        }
    }
}

// A value that holds a null pointer starts the collecting. The outer value is put back at the end,
// so that a component added inside an OnCreate reports its own failure and leaves the record of
// the outer creation alone.
std::exception_ptr Lifecycle::FirstCreationFailure(const std::function<void()>& refresh) {
    auto& failure = Lasting<World>().creation_failure;
    const auto outer = std::exchange(failure, std::exception_ptr());
    refresh();
    return *std::exchange(failure, outer);
}

void Lifecycle::CreateWhole(Object& root) {
    if (const std::exception_ptr failure = FirstCreationFailure([&] { Refresh(root); })) {
        Discard(&root);
        std::rethrow_exception(failure);
    }
}

void Lifecycle::CreateWhole(Component& component) {
    if (const std::exception_ptr failure = FirstCreationFailure([&] { Refresh(component); })) {
        std::rethrow_exception(failure);
    }
}

void Lifecycle::BeginNewComponents() {
    auto& world = Lasting<World>();
    // By index: what a hook creates begins in this pass too.
    for (std::size_t i = 0; i < world.to_begin.size(); ++i) {
        Component* component = world.to_begin[i];
        // One that is not running drops out here. As begun_ is still false, Refresh queues it
        // again when it next starts to run.
        if (component && component->running_ && !std::exchange(component->begun_, true)) {
            world.on_frame.emplace_back(component);
            world.on_after_frame.emplace_back(component);
            Contain([&] { component->OnBegin(); });
        }
    }
    world.to_begin.clear();
}

// The default hook clears the wanted flag, so a component without an override is called once and
// erased on the next pass. Erasing also removes destroyed ones, and the loop then tests no handle
// for null: nothing may be destroyed while a pass runs.
void Lifecycle::RunPass(std::vector<Handle<Component>>& components, void (Component::*hook)(),
                        bool Component::*wanted) {
    std::erase_if(components,
                  [&](const Component* component) { return !component || !(component->*wanted); });
    for (Component* component : components) {
        if (component->running_) {
            Contain([&] { (component->*hook)(); });
        }
    }
}

void Lifecycle::RunFrame() {
    RunPass(Lasting<World>().on_frame, &Component::OnFrame, &Component::wants_frame_);
}

void Lifecycle::RunAfterFrame() {
    RunPass(Lasting<World>().on_after_frame, &Component::OnAfterFrame, &Component::wants_after_frame_);
}

std::vector<Component*> Lifecycle::CreatedComponents(const std::vector<Object*>& objects) {
    std::vector<Component*> created;
    for (const Object* object : objects) {
        for (const auto& component : object->components_) {
            if (object->active_in_tree_ && component->created_ && !component->torn_down_) {
                created.push_back(component.get());
            }
        }
    }
    return created;
}

void Lifecycle::QueueDestruction(Object& object) {
    Lasting<World>().doomed_objects.emplace_back(&object);
}

void Lifecycle::QueueDestruction(Component& component) {
    Lasting<World>().doomed_components.emplace_back(&component);
}

void Lifecycle::DestroyQueued() {
    auto& world = Lasting<World>();
    // A teardown hook may doom more.
    while (!world.doomed_components.empty() || !world.doomed_objects.empty()) {
        for (Component* component : std::exchange(world.doomed_components, {})) {
            // Null if it was queued twice or went with its object.
            if (component) {
                TearDown(*component);
                Remains::Leave(*component);
                std::erase_if(component->object_->components_,
                              [&](const auto& owned) { return owned.get() == component; });
                routines::DropOrphans();
            }
        }
        for (Object* object : std::exchange(world.doomed_objects, {})) {
            if (object) {
                DestroyNow({object});
            }
        }
    }
}

void Lifecycle::TearDown(Component& component) {
    // Set first, so that Refresh ignores the component from here on, even if a hook enables it or
    // shows its object.
    component.torn_down_ = true;
    if (std::exchange(component.running_, false)) {
        RequestRedraw();
        Contain([&] { component.OnDisable(); });
    }
    if (component.created_) {
        Contain([&] { component.OnTeardown(); });
    }
}

// Tells whether anything was left to tear down.
bool Lifecycle::TearDown(Object& object) {
    bool any = false;
    for (Object* child : std::vector(object.children_)) {
        any |= TearDown(*child);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (Component& component = *object.components_[i]; !component.torn_down_) {
            TearDown(component);
            any = true;
        }
    }
    return any;
}

void Lifecycle::Free(Object& object) {
    Remains::Leave(object);
    for (const auto& component : object.components_) {
        Remains::Leave(*component);
    }
    for (Object* child : object.children_) {
        Free(*child);
    }
    // Erasing the entry destroys the object, so it comes after the children and the remains, and
    // nothing may touch the object afterwards.
    Lasting<World>().objects.erase(object.Id());
}

void Lifecycle::DestroyNow(const std::vector<Object*>& objects) {
    // Until nothing is left, since a teardown hook may add to what is being destroyed.
    for (bool any = true; std::exchange(any, false);) {
        for (Object* object : objects) {
            // A component that a hook adds during round one is torn down in round two, and a round
            // that finds nothing ends the loop.
            any |= TearDown(*object);
        }
    }
    for (Object* object : objects) {
        // Only the top of each branch is unlinked, as Free walks the child lists below it and they
        // must not change meanwhile. An object listed after its own ancestor would already be gone
        // here.
        object->Unlink();
        Free(*object);
    }
    routines::DropOrphans();
}

}  // namespace engine
