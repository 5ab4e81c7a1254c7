// The tweens of what most often moves: transforms and colours.
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace engine::tween {
namespace {

// The transform is asked for anew at each read and write, so the closures hold the object alone.
// The object is also the tween's target, which is checked before either closure runs.
Tween OfTransform(Object* object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
                  float duration) {
    return To(
        object, [=] { return (object->GetTransform().*get)(); },
        [=](Vec3 value) { (object->GetTransform().*set)(value); }, end, duration);
}

Tween OfLocalAxis(Object* object, int axis, float end, float duration) {
    // Takes the position of the moment and replaces one axis, so tweens of x and y can run on one
    // object together.
    const auto set = [=](float value) {
        Vec3 position = object->GetTransform().LocalPosition();
        position[axis] = value;
        object->GetTransform().SetLocalPosition(position);
    };
    return To(
        object, [=] { return object->GetTransform().LocalPosition()[axis]; }, set, end, duration);
}

}  // namespace

Tween Scale(Object* object, Vec3 end, float duration) {
    return OfTransform(object, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// The angles are blended as plain numbers: from 350 to 10 it passes 180 at half way, rather than
// going on through 360.
Tween Rotate(Object* object, Vec3 end, float duration) {
    return OfTransform(object, &Transform::LocalAngles, &Transform::SetLocalAngles, end, duration);
}

Tween Move(Object* object, Vec3 end, float duration) {
    return OfTransform(object, &Transform::WorldPosition, &Transform::SetWorldPosition, end, duration);
}

Tween LocalMove(Object* object, Vec3 end, float duration) {
    return OfTransform(object, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween LocalMoveX(Object* object, float end, float duration) {
    return OfLocalAxis(object, 0, end, duration);
}

Tween LocalMoveY(Object* object, float end, float duration) {
    return OfLocalAxis(object, 1, end, duration);
}

// The tintable is a bare pointer that only the target guards, so it must live as long as the
// target does.
Tween Tint(const Entity* target, Tintable* tintable, Color end, float duration) {
    return To(
        target, [=] { return tintable->GetColor(); }, [=](Color color) { tintable->SetColor(color); }, end,
        duration);
}

Tween Fade(const Entity* target, Tintable* tintable, float end_alpha, float duration) {
    return To(
        target, [=] { return tintable->GetColor().a; },
        [=](float alpha) {
            // Keeps the colour of the moment and replaces its alpha. A Tint sets the alpha too, so
            // when both run on one tintable, the one that plays later in the frame decides it.
            tintable->SetColor({Vec3(tintable->GetColor()), alpha});
        },
        end_alpha, duration);
}

}  // namespace engine::tween
