// A fixture that stands where the boot chain ends, without having run it: the game's components are
// registered, the English texts loaded, the overlay canvases made, and an empty scene is the root scene.
#pragma once

#include <string>
#include <vector>

#include "framework/core/scene_manager.h"
#include "support/engine_test.h"

namespace test {

class CTestSceneManager : public CSceneManager {
public:
    using CSceneManager::SetupOffsets;

    std::string SceneName() const override { return GetObject()->GetScene()->Name(); }
};

class SceneTest : public EngineTest {
protected:
    static constexpr const char* kSceneName = "TestScene";

    explicit SceneTest(engine::Int2 screen = {720, 1280});

    // Makes an empty scene that can be loaded by this name. `manager` is a registered component.
    void AddScene(const std::string& name, const std::string& manager = "CTestSceneManager");

    // `Build`, under the scene's centred root.
    engine::Object* BuildUI(std::string_view description);

    // Null when no scene has an object with this path.
    static engine::Object* Find(std::string_view path) { return engine::scenes::Find(path); }
    // What the first text on or below that object shows.
    static std::string TextOf(std::string_view path);

    using EngineTest::Tap;
    void Tap(std::string_view path) { Tap(Find(path)); }
};

}  // namespace test
