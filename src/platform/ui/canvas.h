// UI and world share one space: a root canvas covers the screen and has the uniform scale 12.8 / its height,
// whether it is an overlay or seen through the camera.
#pragma once

#include "platform/base/geometry.h"
#include "platform/render/camera.h"
#include "platform/ui/element.h"

namespace engine {

// Draws the graphics below it in tree order. One below another canvas is a place of its own in the drawing
// order only when it overrides sorting.
class Canvas final : public Element {
public:
    enum class Mode { kOverlay, kCamera };

    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Shape(Appearance& appearance) const override;

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode);
    Sorting GetSorting() const { return sorting_; }
    void SetSorting(Sorting sorting);
    void SetOverridesSorting(bool overrides);
    Camera* GetCamera() const { return camera_; }
    void SetCamera(Camera* camera) { camera_ = camera; }

    bool IsRoot() const;
    // Makes a root canvas cover the screen.
    void FitScreen();

private:
    Mode mode_ = Mode::kOverlay;
    Sorting sorting_;
    bool overrides_sorting_ = false;
    Handle<Camera> camera_;
};

// Decides a root canvas's size in its own units. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    void Read(Fields& fields) override;

    bool ScalesWithScreen() const { return scales_with_screen_; }
    void SetScalesWithScreen(bool scales);
    // The canvas grows past this in one direction, so that all of it shows. Takes effect at once.
    void SetReferenceSize(Vec2 size);

    Vec2 CanvasSize() const;

private:
    void Apply();

    bool scales_with_screen_ = false;
    Vec2 reference_size_{720, 1280};
};

}  // namespace engine
