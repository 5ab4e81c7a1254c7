// A fixture with a running engine: no window, a virtual clock, and empty data folders. A test fails if
// anything logs an error that it has not taken.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/event.h"
#include "platform/host/windowless_host.h"
#include "platform/scene/object.h"
#include "support/paths.h"

namespace test {

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::Int2 screen = {720, 1280});
    ~EngineTest() override;

    // An asset that is found before the built ones: `name` is a resource path with its extension.
    void AddAsset(const std::string& name, std::string_view content);
    // A clone of the template that this JSON text describes.
    engine::Object* Build(std::string_view description);

    void RunFrames(int count = 1);
    void RunFor(double seconds);

    // Each is one event and then one frame. Positions are screen pixels from the bottom left.
    void Down(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Up(engine::Vec2 position);
    // Down and up at the centre of the object's rectangle.
    void Tap(engine::Object* object);
    void PressBackKey();

    // Writes the screen as a PNG.
    void Screenshot(const std::string& file);

    // The messages of the errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    engine::WindowlessHost& Host() { return *host_; }

private:
    TempDir folder_;
    std::vector<std::string> errors_;
    engine::ListenerId log_listener_;
    std::optional<engine::WindowlessHost> host_;
    int built_count_ = 0;
};

}  // namespace test
