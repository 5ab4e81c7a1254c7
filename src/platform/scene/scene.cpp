/*
 * Keeps the loaded scenes, the persistent one and a queue of load and unload requests in one
 * lasting `Stage`. `Load` and `Unload` only queue a closure and hand back its operation;
 * `CarryOutRequests` later runs those that are allowed to activate. A load builds and checks its
 * scene before it touches the others, then lists it and refreshes its roots. The loaded list has
 * to hold at least one scene, since `Active` takes its first element without a test.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/base/lasting.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"

namespace engine::scenes {
namespace {

struct Request {
    std::function<void()> carry_out;
    std::shared_ptr<SceneOperation> operation;
};

struct Stage {
    // The nameless scene gives `Active` something to return before the first load.
    Stage() { loaded.push_back(std::make_unique<Scene>("")); }

    // The first is the active one.
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene persistent{"Persistent"};
    std::vector<Request> requests;
    std::function<void(const Scene&)> check;
};

// Returns a copy, so that callers can go through it while objects are created or destroyed.
std::vector<Object*> RootsOf(const std::vector<Scene*>& scenes) {
    std::vector<Object*> roots;
    for (const Scene* scene : scenes) {
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    }
    return roots;
}

std::vector<Scene*> AllScenes() {
    std::vector<Scene*> all = Loaded();
    all.push_back(Persistent());
    return all;
}

void Empty(const std::vector<Scene*>& scenes) {
    // A teardown hook may make new roots.
    while (!RootsOf(scenes).empty()) {
        Lifecycle::DestroyNow(RootsOf(scenes));
    }
}

void Check(Scene& scene, const std::string& file) {
    try {
        if (const auto& check = Lasting<Stage>().check) {
            check(scene);
        }
    } catch (const Error& error) {
        // The rejected scene is not in the loaded list yet, so its objects are destroyed here. The
        // list of roots is copied because it may change meanwhile.
        Lifecycle::DestroyNow(std::vector(scene.Roots()));
        const std::string_view message = error.what();
        // A message that already begins with the file's name is passed on as it is, so the name
        // does not appear twice.
        throw Error(message.starts_with(file) ? std::string(message) : file + ": " + std::string(message));
    }
}

void LoadNow(const std::string& name, LoadMode mode) {
    // Built first and dormant, so that a fault in the file leaves the old scenes standing.
    auto scene = std::make_unique<Scene>(name);
    const auto source = assets::Require<Template>("Scenes/" + name);
    source->BuildScene(*scene);
    Check(*scene, source->FileName());

    auto& loaded = Lasting<Stage>().loaded;
    if (mode == LoadMode::kSingle) {
        // The old scenes are emptied while still listed, so a teardown hook that calls `Active`
        // finds one. Only then are they removed.
        Empty(Loaded());
        loaded.clear();
    }
    // Copied before `scene` is moved from, and because a refresh may add roots. The refresh comes
    // after the scene is listed, so code that it runs finds the scene among the loaded ones.
    const std::vector<Object*> roots = scene->Roots();
    loaded.push_back(std::move(scene));
    for (Object* root : roots) {
        Lifecycle::Refresh(*root);
    }
}

void UnloadNow(const std::string& name) {
    auto& loaded = Lasting<Stage>().loaded;
    // Takes the oldest scene of that name if it was loaded more than once.
    const auto scene = std::ranges::find(loaded, name, &Scene::Name);
    // The last scene stays, which keeps the list from becoming empty. When the first of several
    // goes, the next in order becomes the active one.
    if (scene != loaded.end() && loaded.size() > 1) {
        Empty({scene->get()});
        loaded.erase(scene);
    }
}

std::shared_ptr<SceneOperation> Ask(std::function<void()> carry_out) {
    auto operation = std::make_shared<SceneOperation>();
    // The caller and the queue share the operation, so the caller can hold activation back after
    // asking and can follow the progress.
    Lasting<Stage>().requests.push_back({std::move(carry_out), operation});
    return operation;
}

}  // namespace

Scene* Active() {
    return Lasting<Stage>().loaded.front().get();
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Lasting<Stage>().loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* Persistent() {
    return &Lasting<Stage>().persistent;
}

std::vector<Object*> AllRoots() {
    return RootsOf(AllScenes());
}

Object* Find(std::string_view path) {
    return FindAmong(AllRoots(), path);
}

std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode) {
    return Ask([name = std::move(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneOperation> Unload(std::string name) {
    return Ask([name = std::move(name)] { UnloadNow(name); });
}

void SetCheck(std::function<void(const Scene&)> check) {
    Lasting<Stage>().check = std::move(check);
}

bool IsAnyRequestReady() {
    // A request whose activation is held back does not count, even though it stays in the queue.
    return std::ranges::any_of(Lasting<Stage>().requests,
                               [](const Request& request) { return request.operation->allow_activation; });
}

void CarryOutRequests() {
    auto& requests = Lasting<Stage>().requests;
    // The queue is taken out whole first. Requests made while these are carried out go into the
    // emptied queue and wait for the next call, and the loop never runs over a vector that is
    // growing.
    for (Request& request : std::exchange(requests, {})) {
        SceneOperation& operation = *request.operation;
        if (operation.allow_activation) {
            // A failed request is done as well: it gets full progress and is not tried again.
            operation.is_failed = !Contain(request.carry_out);
            operation.progress = 1;
            operation.is_done = true;
        } else {
            operation.progress = SceneOperation::kReady;
            requests.push_back(std::move(request));
        }
    }
}

void DestroyAll() {
    // Goes first, since teardown hooks may still ask for loads; those requests are then cleared
    // with the rest.
    Empty(AllScenes());
    auto& stage = Lasting<Stage>();
    // Takes the list of a fresh `Stage`, so there is a nameless active scene again. The persistent
    // scene is emptied but stays the same object.
    stage.loaded = Stage().loaded;
    stage.requests.clear();
    stage.check = nullptr;
}

}  // namespace engine::scenes
