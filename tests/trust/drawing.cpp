#include "trust/drawing.h"

#include "platform/base/contain.h"
#include "platform/base/redraw.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace trust {
namespace {

// A quarter of a second: a popup has opened by then.
constexpr int kFramesToStand = 15;

std::vector<const engine::Object*> TextsOnScreen() {
    std::vector<const engine::Object*> texts;
    for (const engine::Object* object : engine::ui::ObjectsInDrawingOrder()) {
        if (const auto* text = object->Get<engine::Text>(); text && text->IsEnabled()) {
            texts.push_back(object);
        }
    }
    return texts;
}

// The same screen, opened again, has other objects.
std::vector<std::string> PathsOf(const std::vector<const engine::Object*>& objects) {
    std::vector<std::string> paths;
    for (const engine::Object* object : objects) {
        paths.push_back(object->Path());
    }
    return paths;
}

}  // namespace

void Drawing::Frame() {
    host_.Frame();
    if (engine::TakeRedrawRequest()) {
        host_.Collect();
        // Compared, never followed: some may be gone by the time the screen stands.
        if (std::vector<const engine::Object*> texts = TextsOnScreen(); texts != texts_) {
            texts_ = std::move(texts);
            frames_still_ = 0;
        }
    }
    // As the window does, which goes on when a paint fails.
    if (++frames_still_ == kFramesToStand && painted_.insert(PathsOf(TextsOnScreen())).second) {
        engine::Contain([&] { host_.Paint(); });
    }
}

}  // namespace trust
