/*
 * Shows a list with active cells only for the indices in view. Reload asks the source for sizes
 * and lays out spans; scrolling runs ShowVisibleCells, which frees cells that left the view and
 * has the source fill others through TakeCell.
 */
#include "platform/ui/list_view.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/ui/scroll_view.h"

namespace engine {

void ListView::Read(Fields& fields) {
    fields.Read("spacing", spacing_);
    fields.Read("padding", padding_);
    if (!(view_ = GetObject()->Get<ScrollView>())) {
        fields.Fail("needs a ScrollView on the same object");
    }
    view_->Scrolled().Add([this] { ShowVisibleCells(); });
}

void ListView::Reload() {
    auto& source = dynamic_cast<ListSource&>(*source_);
    // Freed before the spans go: if the jump raises Scrolled, ShowVisibleCells would otherwise
    // look up old indices in an empty vector.
    for (Cell& cell : cells_) {
        cell.index = -1;
    }
    spans_.clear();
    view_->JumpTo(0);

    float top = padding_.top;
    for (int i = 0, count = source.GetNumberOfCells(this); i < count; ++i) {
        // With top padding 10, spacing 5 and sizes 100 and 50, the spans are 10 to 110 and 115 to
        // 165.
        spans_.push_back({top, top + source.GetCellViewSize(this, i)});
        top = spans_.back().bottom + spacing_;
    }
    view_->SetContentLength(spans_.empty() ? 0 : spans_.back().bottom + padding_.bottom);
    ShowVisibleCells();
}

ListCell* ListView::TakeCell(const Template& origin) {
    for (const Cell& cell : cells_) {
        // A cell is free until Show gives it an index, so taking twice from one template in one
        // GetCellView can yield the same cell.
        if (cell.index < 0 && cell.origin == origin.Path()) {
            return cell.component;
        }
    }
    Object* object = origin.Clone();
    object->SetParent(view_->Content());
    auto* component = object->Get<ListCell>();
    if (!component) {
        throw Error(origin.FileName() + ": its root is no list cell");
    }
    return cells_.emplace_back(Cell{component, origin.Path()}).component;
}

void ListView::ShowVisibleCells() {
    const auto shows = [&](int index) {
        return index >= 0 && spans_[index].bottom > view_->Offset() &&
               spans_[index].top < view_->Offset() + view_->ViewLength();
    };
    for (Cell& cell : cells_) {
        // Cells are freed before any is asked for, so that one scrolled out can serve a new index
        // in the same pass.
        cell.index = shows(cell.index) ? cell.index : -1;
    }
    for (int index = 0; source_ && index < std::ssize(spans_); ++index) {
        if (shows(index) && std::ranges::count(cells_, index, &Cell::index) == 0) {
            Show(index);
        }
    }
    for (const Cell& cell : cells_) {
        cell.component->GetObject()->SetActive(cell.index >= 0);
    }
}

void ListView::Show(int index) {
    const ListCell* component = dynamic_cast<ListSource&>(*source_).GetCellView(this, index, index);
    const auto cell =
        std::ranges::find_if(cells_, [&](const Cell& each) { return each.component == component; });
    if (cell == cells_.end()) {
        throw Error(GetObject()->Path() + ": its source gave a cell that it did not take from this list");
    }
    cell->index = index;

    Rect& rect = component->GetObject()->EnsureRect();
    const Span span = spans_[index];
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Distances run down from the top edge: the span 10 to 110 with a pivot of 0.5 gives y = -110
    // + 50 = -60.
    rect.SetAnchoredPosition({0, -span.bottom + (span.bottom - span.top) * rect.Pivot().y});
}

}  // namespace engine
