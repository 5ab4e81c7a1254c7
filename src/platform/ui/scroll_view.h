#pragma once

#include "platform/ui/pointer.h"

namespace engine {

// Moves its content along one axis by drag and wheel, with inertia and soft ends, in real time.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    void Read(Fields& fields) override;

    bool IsVertical() const;
    Object* Content() const;

    bool AcceptsDrag(Axis axis) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
};

}  // namespace engine
