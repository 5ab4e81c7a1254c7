#pragma once

#include "platform/base/event.h"
#include "platform/ui/pointer.h"

namespace engine {

class ScrollView;
class Template;

// Snaps the horizontal scroll view on its object to whole pages: the children of its content, each the size
// of the view. Child i of the pagination row, if there is one, shows its child "On" while page i is current.
class Pager final : public Component, public PressHandler, public DragHandler {
public:
    void Read(Fields& fields) override;
    void OnEnable() override { Arrange(); }
    void OnResized() override { Arrange(); }

    int PageCount() const;
    int CurrentPage() const { return current_; }
    // Where it stands when it begins.
    void SetStartingPage(int page);
    // Glides there, in real time. The page is current at once. Works while the pager is hidden, too.
    void GoToPage(int page);

    // Adds a clone at the back and returns it.
    Object* AddPage(const Template& origin);
    void RemoveLastPage();
    // The pagination row, or null.
    Object* Pagination() const { return pagination_; }

    // Raised when another page becomes current.
    Event<>& PageChanged() { return page_changed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsDrag(Axis axis) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    // The scroll view does the moving.
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Arrange();
    void ShowCurrentDot() const;

    Handle<ScrollView> view_;
    Handle<Object> pagination_;
    int current_ = 0;
    float drag_start_offset_ = 0;
    Event<> page_changed_;
};

}  // namespace engine
