/*
 * Shows a form as a clone in the overlay's sheet slot and reports how it was closed. Open fills in
 * the texts and ties the back key and the buttons to Close, which passes true only for the accept
 * button. When a step of this fails, the clone is discarded and the caller is answered with false.
 */
#include "platform/services/local/sheet.h"

#include "platform/assets/required.h"
#include "platform/base/contain.h"
#include "platform/services/local/overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine::local {
namespace {

template <class T>
T& Part(const Object& sheet, const std::string& name) {
    const Object& object = *Require(sheet.Find(name), sheet, name);
    return *Require(object.GetInChildren<T>(Search::kAll), object, ComponentName(typeid(T)));
}

}  // namespace

Object* Sheet::Open(const Form& form, const Closed& closed) {
    Object* object = nullptr;
    const bool shown = Contain([&] {
        object = AddToOverlay("SheetSlot", form.name);
        for (const auto& [name, text] : form.texts) {
            Part<Text>(*object, name).SetText(text);
        }
        Sheet* sheet = object->Add<Sheet>();
        sheet->closed_ = closed;
        input::CaptureBackKey(sheet, [sheet] { sheet->Close(false); });
        Part<Button>(*object, form.decline_button).Clicked().Add([sheet] { sheet->Close(false); });
        // Without an accept button the sheet can end only with false.
        if (!form.accept_button.empty()) {
            Part<Button>(*object, form.accept_button).Clicked().Add([sheet] { sheet->Close(true); });
        }
    });
    if (!shown) {
        Discard(object);
        closed(false);
        return nullptr;
    }
    return object;
}

void Sheet::Close(bool accepted) {
    // Taking the callback out first makes a second press do nothing. The local copy also outlives
    // the sheet, which is discarded before the callback runs.
    if (const Closed closed = std::exchange(closed_, nullptr)) {
        Discard(GetObject());
        closed(accepted);
    }
}

}  // namespace engine::local
