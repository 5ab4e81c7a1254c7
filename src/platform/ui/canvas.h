// UI and world share one space: a root canvas covers the screen and has the uniform scale 12.8 / its height,
// whether it is an overlay or seen through the camera.
#pragma once

#include "platform/base/geometry.h"
#include "platform/render/sorting.h"
#include "platform/scene/component.h"

namespace engine {

class Camera;

// Draws the graphics below it in tree order. One below another canvas is a place of its own in the drawing
// order only when it overrides sorting.
class Canvas final : public Component {
public:
    enum class Mode { kOverlay, kCamera };

    void Read(Fields& fields) override;

    Mode GetMode() const;
    void SetMode(Mode mode);
    Sorting GetSorting() const;
    void SetSorting(Sorting sorting);
    void SetOverridesSorting(bool overrides);
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
};

// Decides a root canvas's size in its own units. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    void Read(Fields& fields) override;

    bool ScalesWithScreen() const;
    void SetScalesWithScreen(bool scales);
    // The canvas grows past this in one direction, so that all of it shows. Takes effect at once.
    void SetReferenceSize(Vec2 size);
};

}  // namespace engine
