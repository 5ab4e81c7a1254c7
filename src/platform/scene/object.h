// An object is a named node of a scene that holds components. It is destroyed at the end of a frame and never
// inside a call, so a plain pointer is good for the frame; keep a `Handle` for longer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/rect.h"
#include "platform/scene/transform.h"

namespace engine {

class Scene;

// Which objects a search looks into. It always looks into the one it starts on.
enum class Search { kActive, kAll };

class Object final : public Entity {
public:
    // An empty object under `parent`, or at the root of the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from its root down, joined by "/".
    std::string Path() const;
    // The files that its description comes from, on an object that begins one: the scene or template that was
    // built, or the templates that an object in it started from. Empty on the others and on objects made in
    // code.
    const std::string& Source() const { return source_; }
    void SetSource(std::string source) { source_ = std::move(source); }

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return active_in_tree_; }
    void SetActive(bool active);

    Scene* GetScene() const;
    Object* Parent() const { return parent_; }
    // Makes it the last child of `parent`, or a root of its scene. Keeps the local placement unless told.
    void SetParent(Object* parent, bool keep_world_placement = false);
    // In drawing order. Copy the list before a loop that adds, moves or removes children.
    const std::vector<Object*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object* ancestor) const;

    // The first object below it, depth first and inactive ones included, that has this path: names joined by
    // "/", each anywhere below the one before.
    Object* Find(std::string_view path) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // Null unless it is a UI object.
    Rect* GetRect() const { return rect_.get(); }
    Rect& EnsureRect();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // On an object that is active in its tree, `OnCreate` runs inside this call; if it throws, so does this,
    // and the component is destroyed.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    Component* Add(std::unique_ptr<Component> component);

    // `T` is a component's class, a base of it, or an interface that it implements.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // On it or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::kActive) const {
        T* match = Get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            if ((*child)->active_ || search == Search::kAll) {
                match = (*child)->template GetInChildren<T>(search);
            }
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::kActive) const {
        std::vector<T*> matches;
        for (const Object* object : Subtree(search)) {
            for (const auto& component : object->components_) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    matches.push_back(match);
                }
            }
        }
        return matches;
    }

    // On it or on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->template GetInParents<T>();
    }

    // Itself and what lies below it, depth first.
    std::vector<Object*> Subtree(Search search = Search::kActive) const;

    // Calls `OnMessage` on its components, or also on all those below it. Nobody has to answer.
    void Send(std::string_view name, const std::any& argument = {});
    void Broadcast(std::string_view name, const std::any& argument = {});

private:
    friend class Lifecycle;
    friend class Rect;
    friend void KeepAcrossScenes(Object* object);

    Object(std::string name, Scene* scene);

    std::vector<Object*>& Siblings() const;
    void Unlink();
    void MoveTo(Object* parent, Scene* scene, bool keep_world_placement);
    void Notify(void (Component::*hook)());

    std::string name_;
    std::string source_;
    Scene* root_scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    std::unique_ptr<Rect> rect_;
    bool active_ = true;
    bool active_in_tree_ = false;
};

// The first object with this path (see `Object::Find`) among and below `objects`.
Object* FindAmong(const std::vector<Object*>& objects, std::string_view path);

// Destroys the object and all below it at the end of the frame. Does nothing for null.
void Destroy(Object* object);

// The same, but it is hidden and leaves its parent at once.
void Discard(Object* object);

// Makes it a root that outlives every scene load.
void KeepAcrossScenes(Object* object);

}  // namespace engine
