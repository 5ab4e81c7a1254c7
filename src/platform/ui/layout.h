// Layout is done once a frame, for what changed.
#pragma once

#include "platform/scene/component.h"

namespace engine {

// Puts its active children in a row or a column, each at its own size.
class LayoutGroup final : public Component {
public:
    void Read(Fields& fields) override;
};

// Sizes its rectangle to what the text or layout group on the same object needs.
class ContentFitter final : public Component {
public:
    void Read(Fields& fields) override;
};

// Lays out everything on and below `object` now, without waiting for the frame's pass.
void LayOutNow(Object* object);

}  // namespace engine
