#pragma once

#include "platform/ui/pointer.h"

namespace engine {

// One press of the pointer, from down to up: who has it, and who hears of its moves.
class Press {
public:
    explicit Press(Vec2 position);

    void Move(Vec2 position);
    void Release(bool may_click);

    // The object that a press on `hit` would go to, or null.
    static Object* TargetOf(Object* hit);

private:
    bool IsOverPressed() const;
    void SetInside(bool inside);
    void BeginDragIfDue();
    void EndPress();

    PointerEvent event_;
    Handle<Object> hit_;
    Handle<Object> pressed_;
    Handle<Object> dragged_;
    bool is_inside_ = false;
    bool is_past_threshold_ = false;
};

void SendWheel(Vec2 position, Vec2 notches);

}  // namespace engine
