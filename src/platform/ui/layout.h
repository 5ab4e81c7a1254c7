// Layout is done once a frame, for what changed.
#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

// Something that knows how much room it needs.
class Measurable {
public:
    // When it may be `width` wide; 0 sets no limit.
    virtual Vec2 Measure(float width) const = 0;

protected:
    ~Measurable() = default;
};

// Puts its active children in a row or a column, each at its own size.
class LayoutGroup final : public Component, public Measurable {
public:
    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnResized() override;
    void OnChildrenChanged() override;
    Vec2 Measure(float width) const override;

    void Arrange() const;

private:
    // 0 is a row, 1 a column.
    int axis_ = 0;
    float spacing_ = 0;
    Insets padding_;
    Vec2 align_{0.5f, 0.5f};
};

// Sizes its rectangle to what the text or layout group on the same object needs.
class ContentFitter final : public Component {
public:
    void Read(Fields& fields) override;
    void OnEnable() override;

    void Fit() const;

private:
    bool fits_width_ = false;
    bool fits_height_ = false;
    float max_width_ = 0;
};

// Has the object's fitter and group, if it has any, do their work in the frame's pass.
void RequestLayout(Object* object);

// Lays out everything on and below `object` now, without waiting for the frame's pass.
void LayOutNow(Object* object);

}  // namespace engine
