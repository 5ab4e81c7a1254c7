// A frame in which nothing changed is not drawn, so whatever changes the picture has to say so.
#pragma once

namespace engine {

void RequestRedraw();

// Whether a redraw was asked for since the last call.
bool TakeRedrawRequest();

// Sets a value that shows on screen. Tells whether it changed.
template <class T>
bool SetVisible(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    RequestRedraw();
    return true;
}

}  // namespace engine
