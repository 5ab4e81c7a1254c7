#pragma once

#include "platform/base/event.h"
#include "platform/ui/pointer.h"

namespace engine {

class Template;

// Snaps the horizontal scroll view on its object to whole pages: the children of its content, each the size
// of the view. Child i of the pagination row, if there is one, shows its child "On" while page i is current.
class Pager final : public Component, public PressHandler, public DragHandler {
public:
    void Read(Fields& fields) override;

    int PageCount() const;
    int CurrentPage() const;
    // Where it stands when it begins.
    void SetStartingPage(int page);
    // Glides there, in real time. The page is current at once. Works while the pager is hidden, too.
    void GoToPage(int page);

    // Adds a clone at the back and returns it.
    Object* AddPage(const Template& origin);
    void RemoveLastPage();
    // The pagination row, or null.
    Object* Pagination() const;

    // Raised when another page becomes current.
    Event<>& PageChanged();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsDrag(Axis axis) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace engine
