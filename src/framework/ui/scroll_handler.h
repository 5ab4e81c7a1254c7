#pragma once

#include "framework/ui/dispatchers.h"
#include "platform/ui/scroll_view.h"

// For a child of a scroll view that takes drags itself: passes them on to the view and its pager, but moves
// them only once the finger has come far enough.
class CScrollHandler : public CComponent, public engine::WheelHandler {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnWheel(const engine::PointerEvent& a_stEvent) override;

    // How far that is, in canvas units.
    void SetScrollDelta(engine::Vec3 a_stScrollDelta) { m_stScrollDelta = a_stScrollDelta; }
    bool IsEnableScroll(const engine::ScrollView* a_oScrollRect, const engine::PointerEvent& a_stEvent) const;

    void OnTouchBegin(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_stEvent);
    void OnTouchEnd(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_stEvent);
    void OnBeginDrag(CDragDispatcher* a_oSender, const engine::PointerEvent& a_stEvent);
    void OnDrag(CDragDispatcher* a_oSender, const engine::PointerEvent& a_stEvent);
    void OnEndDrag(CDragDispatcher* a_oSender, const engine::PointerEvent& a_stEvent);

private:
    // Looked up when needed, since a clone is created before it has its parent. Null when there is none.
    engine::ScrollView* ScrollRect() const;

    engine::Vec3 m_stScrollDelta{200, 200, 0};
};
