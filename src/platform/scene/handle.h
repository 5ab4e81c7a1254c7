// Whatever may outlive an object or a component refers to it by a handle.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Something that a handle can refer to. IDs are never used twice.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int Id() const { return id_; }

protected:
    Entity();
    ~Entity();

private:
    template <class T>
    friend class Handle;
    friend class Remains;

    static bool IsAlive(int slot, int id);
    static std::string Epitaph(int slot, int id);
    // Names what the handle referred to, when that is known: what a destroyed target left behind, or the
    // type of one that was never found.
    [[noreturn]] static void FailNullHandle(int slot, int id, const std::type_info& type);

    int slot_;
    int id_;
};

// Tests null once its target is destroyed, and still tells its ID. Using a null handle throws. A handle may
// be copied on any thread and looked into on the main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (const Entity* entity = target) {
            slot_ = entity->slot_;
            id_ = entity->id_;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return target_ && Entity::IsAlive(slot_, id_) ? target_ : nullptr; }
    int Id() const { return id_; }
    // What its target was, once that is destroyed: "Prefabs/X.json: Contents/Icon". Empty while it lives, for
    // a handle that was never given one, and once that is no longer known.
    std::string Epitaph() const { return Get() ? "" : Entity::Epitaph(slot_, id_); }

    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) {
            Entity::FailNullHandle(slot_, id_, typeid(T));
        }
        return target;
    }

private:
    T* target_ = nullptr;
    int slot_ = 0;
    int id_ = 0;
};

// `call`, as a callback that does nothing once `owner` is gone. It may capture the owner's `this`.
template <class Call>
auto Guard(const Entity* owner, Call call) {
    return [ handle = Handle<const Entity>(owner), call = std::move(call) ](
               auto&&... args) -> void requires std::invocable<const Call&, decltype(args)...> {
        if (handle) {
            call(std::forward<decltype(args)>(args)...);
        }
    };
}

// A method of `owner`, as a callback that does nothing once the owner is gone.
template <class Owner, class Class, class Result, class... Args>
auto Bind(Owner* owner, Result (Class::*method)(Args...)) {
    return Guard(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
}

}  // namespace engine
