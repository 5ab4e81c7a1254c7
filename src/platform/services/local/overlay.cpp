/*
 * Keeps one canvas for the services' own views alive across scenes and puts clones of templates
 * into its slots. The first call that needs the canvas builds it and checks its parts, and later
 * calls reach it through a lasting handle. Sheets and toasts come in through AddToOverlay. The
 * spinner only has a flag set, which the overlay weighs against the open sheets after each frame.
 */
#include "platform/services/local/overlay.h"

#include <cmath>

#include "platform/assets/required.h"
#include "platform/assets/template.h"
#include "platform/base/lasting.h"
#include "platform/services/local/words.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace engine::local {
namespace {

constexpr float kSpinnerDegreesPerSecond = -400;
constexpr float kToastSeconds = 2.5f;

Object* Clone(const std::string& name) {
    return assets::Require<Template>("Prefabs/Services/" + name)->Clone();
}

class Overlay final : public Component {
public:
    static Handle<Overlay>& Existing() { return Lasting<Handle<Overlay>>(); }

    static Overlay& Get() {
        if (!Existing()) {
            Object* root = Clone("Overlay");
            // Without its own canvas nothing of it is shown, or takes a touch.
            if (!root->Get<Canvas>()) {
                Discard(root);
                FailMissing(*root, "Canvas");
            }
            // Each is laid out on the canvas, and holds what the services show.
            for (const char* part : {"Spinner", "Wheel", "BannerSlot", "SheetSlot", "ToastSlot"}) {
                const Object* found = root->Find(part);
                if (!found || !found->GetRect()) {
                    Discard(root);
                    found ? FailMissing(*found, "rect") : FailMissing(*root, part);
                }
            }
            // Set only after the checks, because OnCreate and AddToOverlay look the parts up by
            // name without testing for null.
            Existing() = root->Add<Overlay>();
        }
        return *Existing();
    }

    void OnCreate() override {
        KeepAcrossScenes(GetObject());
        spinner_ = GetObject()->Find("Spinner");
        wheel_ = GetObject()->Find("Wheel");
        sheets_ = GetObject()->Find("SheetSlot");
    }

    void SetBusy(bool busy) { busy_ = busy; }

private:
    void OnAfterFrame() override {
        // An open sheet hides the spinner but leaves busy_ as it is, so the spinner comes back by
        // itself once the slot is empty.
        spinner_->SetActive(busy_ && sheets_->Children().empty());
        if (spinner_->IsActive()) {
            // A frame of 0.1 s turns the wheel by -40 degrees. std::fmod keeps the sign, so -380
            // becomes -20 and the angle cannot grow until a float loses the small steps.
            angle_ = std::fmod(angle_ + kSpinnerDegreesPerSecond * clock::Delta(TimeBase::kReal), 360.0f);
            wheel_->GetTransform().SetLocalAngles({0, 0, angle_});
        }
    }

    Handle<Object> spinner_;
    Handle<Object> wheel_;
    Handle<Object> sheets_;
    bool busy_ = false;
    float angle_ = 0;
};

// A newer toast may discard this one during the wait, so it is held by a handle and not by a bare
// pointer.
Routine Expire(Handle<Object> toast) {
    co_await WaitForSeconds(kToastSeconds, TimeBase::kReal);
    Destroy(toast);
}

}  // namespace

void MakeOverlay() {
    Overlay::Get();
}

Object* AddToOverlay(std::string_view slot, const std::string& name) {
    Object* parent = Overlay::Get().GetObject()->Find(slot);
    Object* object = Clone(name);
    object->SetParent(parent);
    // Translate throws for an unknown key, and by then the clone is already in its slot: it must
    // go, or a half-translated view would stay up.
    try {
        Translate(object);
    } catch (...) {
        Discard(object);
        throw;
    }
    return object;
}

void ShowSpinner(bool shown) {
    // Hiding does not build an overlay just to clear its flag.
    if (shown || Overlay::Existing()) {
        Overlay::Get().SetBusy(shown);
    }
}

void ShowToast(const std::string& text) {
    Discard(Overlay::Get().GetObject()->Find("SystemToast"));
    Object* toast = AddToOverlay("ToastSlot", "SystemToast");
    RequireComponent<Text>(*toast)->SetText(text);
    Overlay::Get().StartRoutine(Expire(toast));
}

}  // namespace engine::local
