#pragma once

#include "platform/render/sorting.h"
#include "platform/scene/component.h"

namespace engine {

class DrawList;

// Base of what is drawn in the world by itself, outside any canvas's order.
class Renderer : public Component {
public:
    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Sorting GetSorting() const { return sorting_; }
    void SetSorting(Sorting sorting);

    // Adds every running renderer.
    static void DrawAll(DrawList& list);

protected:
    virtual void Draw(DrawList& list) const = 0;

private:
    Sorting sorting_;
};

}  // namespace engine
