/*
 * Holds the index of the current page and derives the scroll offset from it: page i stands at i
 * times the view's length. Laying out jumps to that offset, while turning a page glides to it.
 * During a drag the scroll view on the same object moves the content; the pager notes the offset
 * at the start and picks the page at the end.
 */
#include "platform/ui/pager.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/fields.h"
#include "platform/assets/template.h"
#include "platform/ui/scroll_view.h"

namespace engine {
namespace {

// Either turns the page: a flick this fast, in units a second, or a drag over this share of a page.
constexpr float kFlickSpeed = 350;
constexpr float kTurningShare = 0.3f;

}  // namespace

void Pager::Read(Fields& fields) {
    fields.Read("pagination", pagination_);
    if (!(view_ = GetObject()->Get<ScrollView>())) {
        fields.Fail("needs a ScrollView on the same object");
    }
}

int Pager::PageCount() const {
    return static_cast<int>(view_->Content()->Children().size());
}

// Jumps without raising PageChanged, and takes `page` unclamped, so it must be in range.
void Pager::SetStartingPage(int page) {
    current_ = page;
    Arrange();
}

void Pager::GoToPage(int page) {
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    const int previous = std::exchange(current_, std::clamp(page, 0, std::max(PageCount() - 1, 0)));
    view_->GlideTo(current_ * view_->ViewLength());
    ShowCurrentDot();
    if (current_ != previous) {
        page_changed_.Raise();
    }
}

Object* Pager::AddPage(const Template& origin) {
    Object* page = origin.Clone();
    page->SetParent(view_->Content());
    Arrange();
    return page;
}

void Pager::RemoveLastPage() {
    if (PageCount() > 0) {
        Discard(view_->Content()->Children().back());
        current_ = std::clamp(current_, 0, std::max(PageCount() - 1, 0));
        Arrange();
    }
}

// A finger holds a gliding pager, and lets it go on.
void Pager::OnPointerDown(const PointerEvent&) {
    view_->JumpTo(view_->Offset());
}

void Pager::OnPointerUp(const PointerEvent&) {
    // A press has stopped any glide, so a plain release sends the pager back to its page. In a
    // drag, OnEndDrag chooses the page instead.
    if (!view_->IsDragging()) {
        GoToPage(current_);
    }
}

bool Pager::AcceptsDrag(Axis axis) const {
    return view_->AcceptsDrag(axis);
}

void Pager::OnBeginDrag(const PointerEvent&) {
    drag_start_offset_ = view_->Offset();
}

void Pager::OnEndDrag(const PointerEvent&) {
    const float pages = (view_->Offset() - drag_start_offset_) / view_->ViewLength();
    const float velocity = view_->Velocity();
    const bool is_flick = std::abs(velocity) > kFlickSpeed;
    // With pages 400 wide, a slow drag of 140 is 0.35 of a page and turns it; 100 is 0.25 and does
    // not. A flick counts only if it runs the same way as the drag, so flicking back cancels the
    // turn.
    const bool turns = is_flick ? velocity * pages > 0 : std::abs(pages) > kTurningShare;
    GoToPage(current_ + (turns ? (pages > 0 ? 1 : -1) : 0));
}

void Pager::Arrange() {
    const float width = view_->ViewLength();
    float left = 0;
    for (Object* page : view_->Content()->Children()) {
        Rect& rect = page->EnsureRect();
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({left, 0}, {left + width, 0});
        left += width;
    }
    view_->SetContentLength(left);
    // The offset of a page depends on the width, so after a resize the old offset would lie
    // between pages.
    view_->JumpTo(current_ * width);
    ShowCurrentDot();
}

void Pager::ShowCurrentDot() const {
    for (int i = 0; pagination_ && i < std::ssize(pagination_->Children()); ++i) {
        if (Object* on = pagination_->Children()[i]->Find("On")) {
            on->SetActive(i == current_);
        }
    }
}

}  // namespace engine
