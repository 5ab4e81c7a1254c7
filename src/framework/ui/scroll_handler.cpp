/*
 * Passes wheel, touch and drag events from an object on to the scroll view above it and to the
 * pager on that view's object. OnCreate hangs two dispatchers on the object and binds their
 * callbacks to the methods here; the wheel comes in directly through OnWheel and goes to the view
 * alone. Each event looks the view up afresh, and without one it is dropped. Of these events only
 * the drag itself has to pass a threshold.
 */
#include "framework/ui/scroll_handler.h"

#include <cmath>

#include "foundation/scene/components.h"
#include "foundation/scene/spaces.h"
#include "foundation/values/compare.h"
#include "platform/assets/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pager.h"

using engine::PointerEvent;

namespace {

// To the view and then to its pager, as far as they exist and are handlers of that kind.
template <class THandler>
void Forward(engine::ScrollView* a_oView, void (THandler::*a_oHook)(const PointerEvent&),
             const PointerEvent& a_stEvent) {
    if (!a_oView) {
        return;
    }
    // Settled at compile time. Where the view's class does not derive from the hook's handler
    // class, the call would not compile, so it is left out and the pager alone hears the event.
    if constexpr (std::derived_from<engine::ScrollView, THandler>) {
        (a_oView->*a_oHook)(a_stEvent);
    }
    if (auto* oPager = a_oView->GetObject()->Get<engine::Pager>()) {
        (oPager->*a_oHook)(a_stEvent);
    }
}

}  // namespace

void CScrollHandler::Read(engine::Fields& a_oFields) {
    a_oFields.Read("scrollDelta", m_stScrollDelta);
}

void CScrollHandler::OnCreate() {
    auto* oTouchDispatcher = CExtension::ExAddComponent<CTouchDispatcher>(GetObject());
    oTouchDispatcher->SetBeginCallback(engine::Bind(this, &CScrollHandler::OnTouchBegin));
    oTouchDispatcher->SetEndCallback(engine::Bind(this, &CScrollHandler::OnTouchEnd));

    auto* oDragDispatcher = CExtension::ExAddComponent<CDragDispatcher>(GetObject());
    oDragDispatcher->SetBeginCallback(engine::Bind(this, &CScrollHandler::OnBeginDrag));
    oDragDispatcher->SetDragCallback(engine::Bind(this, &CScrollHandler::OnDrag));
    oDragDispatcher->SetEndCallback(engine::Bind(this, &CScrollHandler::OnEndDrag));
}

void CScrollHandler::OnWheel(const PointerEvent& a_stEvent) {
    if (engine::ScrollView* oView = ScrollRect()) {
        oView->OnWheel(a_stEvent);
    }
}

// Only movement along the view's own axis counts, and its sign does not. With the default
// threshold of 200, a local delta of (250, -90) over a vertical view compares 90 with 200 and is
// held back, while (0, -210) goes through. The object has to sit under a canvas, because the delta
// is measured in that canvas's space.
bool CScrollHandler::IsEnableScroll(const engine::ScrollView* a_oScrollRect,
                                    const PointerEvent& a_stEvent) const {
    const engine::Object* oCanvas = GetObject()->GetInParents<engine::Canvas>()->GetObject();
    const engine::Vec3 stDelta = CAccessExtension::ExGetLocalDelta(a_stEvent, oCanvas);
    const int nAxis = a_oScrollRect->IsVertical() ? 1 : 0;
    return CAccessExtension::ExIsGreateEquals(std::abs(stDelta[nAxis]), std::abs(m_stScrollDelta[nAxis]));
}

void CScrollHandler::OnTouchBegin(CTouchDispatcher*, const PointerEvent& a_stEvent) {
    Forward(ScrollRect(), &engine::PressHandler::OnPointerDown, a_stEvent);
}

void CScrollHandler::OnTouchEnd(CTouchDispatcher*, const PointerEvent& a_stEvent) {
    Forward(ScrollRect(), &engine::PressHandler::OnPointerUp, a_stEvent);
}

void CScrollHandler::OnBeginDrag(CDragDispatcher*, const PointerEvent& a_stEvent) {
    Forward(ScrollRect(), &engine::DragHandler::OnBeginDrag, a_stEvent);
}

void CScrollHandler::OnDrag(CDragDispatcher*, const PointerEvent& a_stEvent) {
    // Begin and end are forwarded without this test, so the view and the pager may get both with
    // no drag between them.
    if (engine::ScrollView* oView = ScrollRect(); oView && IsEnableScroll(oView, a_stEvent)) {
        Forward(oView, &engine::DragHandler::OnDrag, a_stEvent);
    }
}

void CScrollHandler::OnEndDrag(CDragDispatcher*, const PointerEvent& a_stEvent) {
    Forward(ScrollRect(), &engine::DragHandler::OnEndDrag, a_stEvent);
}

engine::ScrollView* CScrollHandler::ScrollRect() const {
    const engine::Object* oParent = GetObject()->Parent();
    // The search starts at the parent, so a scroll view on this very object is passed over.
    return oParent ? oParent->GetInParents<engine::ScrollView>() : nullptr;
}
