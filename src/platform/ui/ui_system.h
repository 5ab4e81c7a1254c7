// What the hosts and the frame loop ask of the UI. Positions are screen pixels from the bottom left.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/geometry.h"

namespace engine {

class DrawList;
class Entity;
class Object;

namespace input {

// These queue an event for the next frame.
void PointerDown(Vec2 position);
void PointerMove(Vec2 position);
void PointerUp(Vec2 position);
// Ends an open press where the pointer last was, without a click.
void CancelPointer();
void Wheel(Vec2 position, Vec2 notches);
void PressBackKey();

// Whether the back key went down for this frame.
bool BackKeyDown();
// While `owner` lives and is the latest to have asked, the key goes to `listener` and the game sees nothing
// of it.
void CaptureBackKey(const Entity* owner, std::function<void()> listener);

// For the runtime: delivers what is queued.
void Dispatch();

}  // namespace input

namespace ui {

// The object of the frontmost graphic that catches a hit there, or null.
Object* HitTest(Vec2 position);
// Every UI object that is active under a running canvas, back to front.
std::vector<Object*> ObjectsInDrawingOrder();

// For the runtime.
void UpdateLayout();
void Draw(DrawList& list);
void RegisterComponents();

}  // namespace ui
}  // namespace engine
