/*
 * Runs a windowless engine inside a GoogleTest fixture and turns input and time into whole frames.
 * The constructor listens to the log before it starts the host, and the destructor stops the host
 * before it stops listening, so errors logged during start and shutdown are collected too.
 * Whatever TakeErrors has not removed by then fails the test.
 */
#include "support/engine_test.h"

#include <cmath>

#include "platform/assets/template.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace test {

EngineTest::EngineTest(engine::Int2 screen)
    : log_listener_(engine::LogEvent().Add(
          [this](const std::string& message, const std::string&, engine::LogType type) {
              if (type >= engine::LogType::kError) {
                  errors_.push_back(message);
              }
          })) {
    host_.emplace(engine::DeviceSettings{.app_id = "com.pipeloom.game",
                                         .data_dir = folder_.Path() / "data",
                                         .services_dir = folder_.Path() / "services",
                                         .asset_dirs = {folder_.Path() / "assets", BuildDir() / "assets"},
                                         .screen = screen});
}

EngineTest::~EngineTest() {
    host_.reset();
    engine::LogEvent().Remove(log_listener_);
    for (const std::string& error : errors_) {
        ADD_FAILURE() << "logged: " << error;
    }
}

void EngineTest::AddAsset(const std::string& name, std::string_view content) {
    folder_.Write("assets/" + name, content);
}

engine::Object* EngineTest::Build(std::string_view description) {
    // The counter gives each call its own path, Built1, Built2 and so on, so that one description
    // does not overwrite another.
    const std::string path = "Built" + std::to_string(++built_count_);
    AddAsset(path + ".json", description);
    return engine::assets::Require<engine::Template>(path)->Clone();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        host_->Frame();
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounded, because a product such as 2.9999999 would be truncated to 2 frames.
    RunFrames(static_cast<int>(std::lround(seconds * engine::WindowlessHost::kFrameRate)));
}

void EngineTest::Down(engine::Vec2 position) {
    engine::input::PointerDown(position);
    RunFrames();
}

void EngineTest::Move(engine::Vec2 position) {
    engine::input::PointerMove(position);
    RunFrames();
}

void EngineTest::Up(engine::Vec2 position) {
    engine::input::PointerUp(position);
    RunFrames();
}

void EngineTest::Tap(engine::Object* object) {
    // A failed ASSERT_TRUE returns from Tap alone: no event is sent, and the calling test runs on.
    ASSERT_TRUE(object && object->GetRect());
    // Taken once, so an object that moves during the frame after Down is still released at the old
    // point.
    const engine::Vec2 center = engine::WorldToScreen(object->GetRect()->WorldBox().Center());
    Down(center);
    Up(center);
}

void EngineTest::PressBackKey() {
    engine::input::PressBackKey();
    RunFrames();
}

void EngineTest::Screenshot(const std::string& file) {
    host_->Screenshot(file);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors_, {});
}

}  // namespace test
