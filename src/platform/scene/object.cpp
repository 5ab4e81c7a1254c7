/*
 * Keeps the tree of objects: each stands in one list, its parent's children or the roots of its
 * scene, and Siblings picks which. SetParent, Discard and KeepAcrossScenes all move objects
 * through MoveTo. After a change of place or activity, Lifecycle::Refresh brings the hooks up to
 * date, and Notify tells the parent's running components.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/redraw.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_path.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

void CollectBelow(const Object& object, Search search, std::vector<Object*>& objects) {
    for (Object* child : object.Children()) {
        if (child->IsActive() || search == Search::kAll) {
            objects.push_back(child);
            CollectBelow(*child, search, objects);
        }
    }
}

}  // namespace

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), root_scene_(scene) {}

Object* Object::Create(std::string name, Object* parent) {
    Object* object = Lifecycle::CreateDormant(std::move(name), parent, scenes::Active());
    Lifecycle::Refresh(*object);
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
    return object;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) == active) {
        return;
    }
    Lifecycle::Refresh(*this);
    if (parent_) {
        parent_->Notify(&Component::OnChildrenChanged);
    }
}

// root_scene_ counts for roots alone. Below a root it may be out of date, as moving a root to
// another scene leaves its children's copies as they were.
Scene* Object::GetScene() const {
    return parent_ ? parent_->GetScene() : root_scene_;
}

void Object::SetParent(Object* parent, bool keep_world_placement) {
    // IsWithin counts the object itself, so passing it as its own parent throws too.
    if (parent && parent->IsWithin(this)) {
        throw Error(Path() + " cannot be put below itself");
    }
    if (parent != parent_) {
        MoveTo(parent, GetScene(), keep_world_placement);
    }
}

void Object::MoveTo(Object* parent, Scene* scene, bool keep_world_placement) {
    // Read before the links change, since the same local placement means another place in the
    // world below another parent.
    const Transform::WorldState world = transform_.World();
    Unlink();
    parent_ = parent;
    root_scene_ = scene;
    Siblings().push_back(this);

    transform_.Invalidate();
    if (rect_) {
        rect_->Refresh();
    }
    if (keep_world_placement) {
        transform_.SetWorld(world);
    }
    Lifecycle::Refresh(*this);
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

std::vector<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : root_scene_->roots_;
}

void Object::Unlink() {
    // Siblings reads parent_ and root_scene_, so this has to run before either changes.
    std::erase(Siblings(), this);
    RequestRedraw();
    if (parent_) {
        parent_->Notify(&Component::OnChildrenChanged);
    }
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts without the object itself: moving A to 2 in A, B, C, D first leaves B, C, D and
// then gives B, C, A, D. An index out of range is clamped, so 9 puts it last.
void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    RequestRedraw();
    if (parent_) {
        parent_->Notify(&Component::OnChildrenChanged);
    }
}

bool Object::IsWithin(const Object* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    return FindAmong(children_, path);
}

Rect& Object::EnsureRect() {
    if (!rect_) {
        rect_ = std::make_unique<Rect>(*this);
        rect_->FollowLocalPosition();
        rect_->Refresh();
    }
    return *rect_;
}

Component* Object::Add(std::unique_ptr<Component> component) {
    Component* added = components_.emplace_back(std::move(component)).get();
    // Refreshing the component reads object_, so it is set before CreateWhole.
    added->object_ = this;
    Lifecycle::CreateWhole(*added);
    return added;
}

std::vector<Object*> Object::Subtree(Search search) const {
    std::vector<Object*> objects{const_cast<Object*>(this)};
    CollectBelow(*this, search, objects);
    return objects;
}

void Object::Send(std::string_view name, const std::any& argument) {
    Lifecycle::Call({this}, &Component::OnMessage, name, argument);
}

void Object::Broadcast(std::string_view name, const std::any& argument) {
    Lifecycle::Call(Subtree(), &Component::OnMessage, name, argument);
}

void Object::Notify(void (Component::*hook)()) {
    // By index, since a hook may add components and so move the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* component = components_[i].get(); component->running_) {
            Contain([&] { (component->*hook)(); });
        }
    }
}

Object* FindAmong(const std::vector<Object*>& objects, std::string_view path) {
    return FindByPath(
        objects, path, [](const Object* object) -> auto& { return object->Children(); },
        [](const Object* object) -> auto& { return object->Name(); });
}

void Destroy(Object* object) {
    if (object) {
        Lifecycle::QueueDestruction(*object);
    }
}

void Discard(Object* object) {
    if (object) {
        // Hidden before it leaves its parent: if just the parent was inactive, the object would
        // otherwise become active as a root, and its hooks would run.
        object->SetActive(false);
        object->SetParent(nullptr);
        Destroy(object);
    }
}

void KeepAcrossScenes(Object* object) {
    if (object->Parent() || object->GetScene() != scenes::Persistent()) {
        // MoveTo is called directly, because SetParent does nothing for an object that is already
        // a root, and keeps the scene.
        object->MoveTo(nullptr, scenes::Persistent(), false);
    }
}

}  // namespace engine
