// What is on screen.
#include "drive/driver.h"
#include "drive/screen_objects.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

Json Describe(const engine::Object& object) {
    Json entry{{"path", object.Path()}, {"rect", RectOf(object.GetRect()->WorldBox())}};
    // The text is left out when its component is disabled. A button is listed either way, with
    // false when it cannot be pressed.
    if (const auto* text = object.Get<engine::Text>(); text && text->IsEnabled()) {
        entry["text"] = text->GetText();
    }
    if (const auto* button = object.Get<engine::Button>()) {
        entry["button"] = button->IsInteractable();
    }
    return entry;
}

void Tree(Driver&, Words&, Json& answer) {
    answer["scene"] = engine::scenes::Active()->Name();
    // Set even when there are no objects, so the answer then has an empty list. Objects are not
    // filtered by place, so some may have a centre off screen, which FindOnScreen would pass over.
    Json& objects = answer["objects"] = Json::array();
    for (const engine::Object* object : engine::ui::ObjectsInDrawingOrder()) {
        objects.push_back(Describe(*object));
    }
}

void Shot(Driver& driver, Words& words, Json&) {
    // Needed because Rest returns an empty string where Word would throw. Rest allows spaces in
    // the file's name.
    if (words.IsEmpty()) {
        throw engine::Error("FILE is missing");
    }
    driver.Host().Screenshot(words.Rest());
}

}  // namespace

void AddViewCommands(Commands& commands) {
    commands.insert({{"tree", Tree}, {"shot", Shot}});
}

}  // namespace drive
