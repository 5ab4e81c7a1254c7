#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

class ListView;
class ScrollView;
class Template;

// Base of the component on the root of a cell's template.
class ListCell : public Component {};

class ListSource {
public:
    virtual int GetNumberOfCells(ListView* list) = 0;
    virtual float GetCellViewSize(ListView* list, int data_index) = 0;
    // Takes a cell with `ListView::TakeCell` and fills it.
    virtual ListCell* GetCellView(ListView* list, int data_index, int cell_index) = 0;

protected:
    ~ListSource() = default;
};

// Fills the vertical scroll view on its object with just the cells that show, and uses them again.
class ListView final : public Component {
public:
    void Read(Fields& fields) override;
    void OnEnable() override { ShowVisibleCells(); }
    void OnResized() override { ShowVisibleCells(); }

    // `source` is a component that implements `ListSource`.
    void SetSource(Component* source) { source_ = source; }
    // Asks the source afresh and goes back to the top. Works while the list is hidden, too.
    void Reload();
    // A cell of that template that is out of sight, or a new one.
    ListCell* TakeCell(const Template& origin);

private:
    struct Cell {
        Handle<ListCell> component;
        std::string origin;
        // Negative while it waits out of sight.
        int index = -1;
    };
    struct Span {
        float top;
        float bottom;
    };

    void ShowVisibleCells();
    void Show(int index);

    Handle<ScrollView> view_;
    Handle<Component> source_;
    float spacing_ = 0;
    Insets padding_;
    // Of every row, from the content's top.
    std::vector<Span> spans_;
    std::vector<Cell> cells_;
};

}  // namespace engine
