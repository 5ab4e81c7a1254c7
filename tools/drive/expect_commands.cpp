// The expectations of scenario files. Each fails unless it holds now.
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "drive/driver.h"
#include "drive/screen_objects.h"
#include "foundation/define/file_paths.h"
#include "foundation/serialization/conversions.h"
#include "foundation/serialization/files.h"
#include "platform/base/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drive {
namespace {

void ExpectEqual(const std::string& what, const std::string& actual, const std::string& expected) {
    if (actual != expected) {
        throw engine::Error(fmt::format("{} is \"{}\", not \"{}\"", what, actual, expected));
    }
}

template <class T>
T& ComponentAt(const std::string& path) {
    // The search includes the object's children, so a path may name a parent, such as a button for
    // the text on it.
    T* component = RequireOnScreen(path).GetInChildren<T>();
    if (!component) {
        throw engine::Error(path + " is not that kind of object");
    }
    return *component;
}

void ExpectText(Driver&, Words& words, Json&) {
    const std::string path = words.Word("PATH");
    std::string text = ComponentAt<engine::Text>(path).GetText();
    // A command is a single line, so a text on several lines is compared with blanks in place of
    // its breaks.
    std::ranges::replace(text, '\n', ' ');
    ExpectEqual(path, text, words.Rest());
}

void ExpectSprite(Driver&, Words& words, Json&) {
    const std::string path = words.Word("PATH");
    const auto sprite = ComponentAt<engine::Image>(path).GetSprite();
    // An image without a sprite counts as having an empty name, so the comparison fails with a
    // message and nothing is read through null.
    ExpectEqual(path, sprite ? sprite->Name() : "", words.Word("NAME"));
}

void ExpectHidden(Driver&, Words& words, Json&) {
    // The path need not exist: an object that is not found on screen meets the expectation.
    if (const engine::Object* object = FindOnScreen(words.Word("PATH"))) {
        throw engine::Error(object->Path() + " is on screen");
    }
}

// Makes the command for one state. The state is copied into the closure, which outlives this call,
// and must be one of the two words compared below.
Command ExpectButton(const std::string& state) {
    return [state](Driver&, Words& words, Json&) {
        const std::string path = words.Word("PATH");
        ExpectEqual(path, ComponentAt<engine::Button>(path).IsInteractable() ? "enabled" : "disabled", state);
    };
}

void ExpectSaved(Driver&, Words& words, Json&) {
    const std::string name = words.Word("FILE");
    const std::optional<std::string> file = CFunc::ReadBytes(KCDefine::B_DIR_P_WRITABLE() + name);
    if (!file) {
        throw engine::Error(name + ": there is no such file");
    }
    // Files ending in .bytes hold MessagePack in Base64. They are turned into JSON first, so that
    // a scenario can look for readable text; other files are searched as they are.
    const std::string text =
        name.ends_with(".bytes") ? Packing::ToJSON(Packing::FromMsgPack(Packing::FromBase64(*file))) : *file;
    if (const std::string part = words.Rest(); text.find(part) == text.npos) {
        throw engine::Error(fmt::format("{} does not hold {}: {}", name, part, text));
    }
}

void ExpectError(Driver& driver, Words& words, Json&) {
    const std::string part = words.Rest();
    // Takes out every logged error that contains the part, so a later "expect clean" no longer
    // sees them. Errors that don't match stay and still make it fail.
    if (std::erase_if(driver.Errors(),
                      [&](const std::string& error) { return error.find(part) != error.npos; }) == 0) {
        throw engine::Error("no error with \"" + part + "\" was logged");
    }
}

void ExpectClean(Driver& driver, Words&, Json&) {
    // Leaves the list as it is, so the check goes on failing until "expect error" has taken the
    // errors out.
    if (!driver.Errors().empty()) {
        throw engine::Error("an error was logged: " + driver.Errors().front());
    }
}

// An expectation on one word.
Command ExpectValue(const std::string& what, std::string (*actual)()) {
    // Copies the label and the function pointer into the command; the value itself is read when
    // the command runs, not when it is registered.
    return [=](Driver&, Words& words, Json&) { ExpectEqual(what, actual(), words.Word(what)); };
}

std::string Activity() {
    // Quitting is asked first, so an app that has quit while its clock stood still reads as
    // "quit". A time scale of exactly 0 means "held", and any other scale means "running".
    return engine::device::QuitRequested() ? "quit" : engine::clock::Scale() == 0 ? "held" : "running";
}

}  // namespace

void AddExpectCommands(Commands& commands) {
    // Each name here is two words, which Driver::Do joins with one blank before it looks them up.
    commands.insert({
        {"expect scene", ExpectValue("the scene", [] { return engine::scenes::Active()->Name(); })},
        {"expect app", ExpectValue("the app", Activity)},
        {"expect shown", [](Driver&, Words& words, Json&) { RequireOnScreen(words.Word("PATH")); }},
        {"expect hidden", ExpectHidden},
        {"expect enabled", ExpectButton("enabled")},
        {"expect disabled", ExpectButton("disabled")},
        {"expect text", ExpectText},
        {"expect sprite", ExpectSprite},
        {"expect saved", ExpectSaved},
        {"expect error", ExpectError},
        {"expect clean", ExpectClean},
    });
}

}  // namespace drive
