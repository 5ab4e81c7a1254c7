// Time, touches and keys.
#include <cmath>

#include "drive/driver.h"
#include "drive/screen_objects.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

constexpr int kFrameRate = engine::WindowlessHost::kFrameRate;
constexpr int kUsualDragFrames = 10;

// Takes two words, X first, so Drag can call it twice in a row for its start and its end.
engine::Vec2 Point(Words& words) {
    const float x = words.Number("X");
    return {x, words.Number("Y")};
}

void Wait(Driver& driver, Words& words, Json&) {
    const float seconds = words.Number("SECONDS");
    if (seconds < 0) {
        throw engine::Error("SECONDS must not be negative");
    }
    // Part of a frame counts as a whole one. The 1e-3 keeps float error from adding a frame: a
    // product of 6.0000005 gives 6 frames, not 7, and 0 seconds gives none.
    for (long frames = std::lround(std::ceil(seconds * kFrameRate - 1e-3)); frames > 0; --frames) {
        driver.Frame();
    }
}

void Until(Driver& driver, Words& words, Json&) {
    const std::string name = words.Word("NAME");
    // The name may be that of the active scene or the path of an object on screen; either ends the
    // wait.
    driver.RunUntil(name, [&] { return engine::scenes::Active()->Name() == name || FindOnScreen(name); });
}

void Gone(Driver& driver, Words& words, Json&) {
    const std::string path = words.Word("PATH");
    driver.RunUntil("the end of " + path, [&] { return !FindOnScreen(path); });
}

void TapAt(Driver& driver, engine::Vec2 point) {
    driver.Down(point);
    driver.Up(point);
}

void Tap(Driver& driver, Words& words, Json&) {
    const engine::Object& object = RequireOnScreen(words.Word("PATH"));
    // Unlike Press, this does not wait: a covered object fails here, before a touch is sent. The
    // centre is flipped back because HitTest counts y from the bottom.
    if (!IsReachable(object)) {
        const engine::Object* hit = engine::ui::HitTest(Flipped(CenterOf(object)));
        throw engine::Error("a tap on " + object.Path() + " would hit " + (hit ? hit->Path() : "nothing"));
    }
    TapAt(driver, CenterOf(object));
}

// As a player does: waits for it to be there, at rest, uncovered and enabled.
void Press(Driver& driver, Words& words, Json&) {
    const std::string path = words.Word("PATH");
    engine::Vec2 center{-1, -1};
    int frames_at_rest = 0;
    driver.RunUntil("a chance to press " + path, [&] {
        const engine::Object* object = FindOnScreen(path);
        const auto* button = object ? object->Get<engine::Button>() : nullptr;
        // std::exchange stores the new centre and hands back the last one, so an object that has
        // moved since the last check is not ready. An object without a button need only be at rest
        // and reachable.
        const bool is_ready = object && std::exchange(center, CenterOf(*object)) == CenterOf(*object) &&
                              IsReachable(*object) && (!button || button->IsInteractable());
        // One miss starts the count again. For an object that is ready and still, the first check
        // only records its centre, and the next two bring the count to 2.
        frames_at_rest = is_ready ? frames_at_rest + 1 : 0;
        return frames_at_rest == 2;
    });
    TapAt(driver, center);
}

void Drag(Driver& driver, Words& words, Json&) {
    const engine::Vec2 from = Point(words);
    const engine::Vec2 to = Point(words);
    const int frames = words.IsEmpty() ? kUsualDragFrames : words.Integer("FRAMES");
    driver.Down(from);
    for (int i = 1; i <= frames; ++i) {
        // With 10 frames the first move covers a tenth of the way and the last lands on the end.
        // With 0 the loop is skipped, so nothing is divided by zero.
        driver.Move(from + (to - from) * (static_cast<float>(i) / frames));
    }
    driver.Up(to);
}

void Back(Driver& driver, Words&, Json&) {
    engine::input::PressBackKey();
    driver.Frame();
}

}  // namespace

void AddInputCommands(Commands& commands) {
    commands.insert({
        {"wait", Wait},
        {"until", Until},
        {"gone", Gone},
        {"down", [](Driver& driver, Words& words, Json&) { driver.Down(Point(words)); }},
        {"move", [](Driver& driver, Words& words, Json&) { driver.Move(Point(words)); }},
        {"up", [](Driver& driver, Words& words, Json&) { driver.Up(Point(words)); }},
        {"tap", Tap},
        {"press", Press},
        {"drag", Drag},
        {"back", Back},
        {"pause", [](Driver& driver, Words&, Json&) { driver.Host().SetPaused(true); }},
        {"resume", [](Driver& driver, Words&, Json&) { driver.Host().SetPaused(false); }},
    });
}

}  // namespace drive
