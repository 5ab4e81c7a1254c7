/*
 * Sets properties of interface parts, adds button handlers, empties pagers and prepares a screen's
 * canvas. The plain setters go through ExSetPropertyVal, which takes the class to look for from
 * the setter it is given, so a component of another class is passed over without an error.
 */
#include "foundation/scene/widgets.h"

#include "foundation/define/screen.h"
#include "platform/assets/required.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pager.h"

namespace CExtension {
namespace {

// Calls the setter if the component is of the setter's class.
template <class T, class TParam, class TVal>
void ExSetPropertyVal(engine::Component* a_oSender, void (T::*a_oSetter)(TParam), const TVal& a_tVal) {
    // A dynamic_cast of null is null, so this one test covers a missing component and an unfit
    // one.
    if (T* oOwner = dynamic_cast<T*>(a_oSender)) {
        (oOwner->*a_oSetter)(a_tVal);
    }
}

}  // namespace

void ExSetColor(engine::Component* a_oSender, engine::Color a_stColor) {
    ExSetPropertyVal(a_oSender, &engine::tween::Tintable::SetColor, a_stColor);
}

void ExSetSprite(engine::Component* a_oSender, const std::shared_ptr<engine::Sprite>& a_oSprite) {
    // Tries both classes that can show a sprite; the call that does not fit has no effect.
    ExSetPropertyVal(a_oSender, &engine::Image::SetSprite, a_oSprite);
    ExSetPropertyVal(a_oSender, &engine::SpriteRenderer::SetSprite, a_oSprite);
}

void ExSetText(engine::Component* a_oSender, const std::string& a_oStr) {
    ExSetPropertyVal(a_oSender, &engine::Text::SetText, a_oStr);
}

void ExSetRaycastTarget(engine::Graphic* a_oSender, bool a_bIsEnable) {
    // The sender's type already fits here, so the cast serves only as the null test.
    ExSetPropertyVal(a_oSender, &engine::Graphic::SetCatchesHits, a_bIsEnable);
}

void ExSetInteractable(engine::Button* a_oSender, bool a_bIsEnable) {
    ExSetPropertyVal(a_oSender, &engine::Button::SetInteractable, a_bIsEnable);
}

void ExSetDisableColor(engine::Button* a_oSender, engine::Color a_stColor) {
    ExSetPropertyVal(a_oSender, &engine::Button::SetDisabledColor, a_stColor);
}

void ExAddListener(engine::Button* a_oSender, const engine::Component& a_oOwner,
                   std::function<void()> a_oCallback, bool a_bIsReset) {
    // An empty callback skips the whole call, the reset included, so the earlier listeners stay.
    if (a_oSender && a_oCallback) {
        a_oSender->Listen(a_oOwner, std::move(a_oCallback), a_bIsReset);
    }
}

void ExRemovePages(engine::Pager* a_oSender) {
    // Each round drops the last dot, if there is one, and then the last page, so a pager with no
    // dots or too few still loses all its pages. The loop relies on Discard taking the dot out of
    // the children at once, because the next round asks for the last one again.
    while (a_oSender && a_oSender->PageCount() > 0) {
        if (const engine::Object* oDots = a_oSender->Pagination(); oDots && !oDots->Children().empty()) {
            engine::Discard(oDots->Children().back());
        }
        a_oSender->RemoveLastPage();
    }
}

}  // namespace CExtension

void CFunc::SetupScreenUIs(engine::Object* a_oScreenUIs, int a_nSortingOrder) {
    if (!a_oScreenUIs) {
        return;
    }
    // Both parts are fetched before anything is changed, so when one is lacking the error leaves
    // the canvas as it was.
    auto* oCanvas = engine::RequireComponent<engine::Canvas>(*a_oScreenUIs);
    auto* oScaler = engine::RequireComponent<engine::CanvasScaler>(*a_oScreenUIs);
    // Sorting is set as a pair, so the present layer is read back to change only the order.
    oCanvas->SetSorting({oCanvas->GetSorting().layer, a_nSortingOrder});
    oCanvas->SetMode(engine::Canvas::Mode::kOverlay);
    oScaler->SetScalesWithScreen(true);
    oScaler->SetReferenceSize(engine::Vec2(KCDefine::B_SCREEN_SIZE));
}
