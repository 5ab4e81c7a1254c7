// A scene load takes effect at the start of a frame, never inside its caller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/handle.h"

namespace engine {

class Object;

class Scene final : public Entity {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::vector<Object*>& Roots() const { return roots_; }

private:
    friend class Object;

    std::string name_;
    std::vector<Object*> roots_;
};

// A single load tears every loaded scene down and becomes the active one; an additive load joins them.
enum class LoadMode { kSingle, kAdditive };

// A load or unload that is under way.
struct SceneOperation {
    // A load stays at this progress for as long as its activation is not allowed.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool is_done = false;
    // It could not be carried out: its error has been logged, and the loaded scenes are as they were.
    bool is_failed = false;
    bool allow_activation = true;
};

namespace scenes {

// Before the first load this is an empty scene without a name.
Scene* Active();
// In the order of loading.
std::vector<Scene*> Loaded();
// Holds the objects that are kept across loads. It is not among the loaded ones.
Scene* Persistent();

// The roots of the loaded scenes, then the persistent ones.
std::vector<Object*> AllRoots();
// The first object with this path (see `Object::Find`) among and below them.
Object* Find(std::string_view path);

// The scene is the asset "Scenes/<name>". If it cannot be read, the error is logged, nothing changes, and the
// operation is done and failed.
std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode = LoadMode::kSingle);
// Does nothing for a scene that is not loaded, or is the only one.
std::shared_ptr<SceneOperation> Unload(std::string name);

// What every scene must hold. It sees each scene built and dormant, before it takes the place of any; what it
// throws fails the load, named after the scene's file.
void SetCheck(std::function<void(const Scene&)> check);

// Whether the next frame begins with a load or an unload.
bool IsAnyRequestReady();

// For the runtime: the start of a frame, and the end of the app.
void CarryOutRequests();
void DestroyAll();

}  // namespace scenes
}  // namespace engine
