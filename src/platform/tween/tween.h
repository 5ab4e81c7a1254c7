// A tween changes a value over time. It plays from the frame pass after it is made, unless it is put into a
// sequence, and is gone when it completes. One whose target is gone stops quietly.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/clock.h"
#include "platform/base/geometry.h"
#include "platform/scene/handle.h"
#include "platform/tween/ease.h"

namespace engine {

class Object;
struct TweenState;

// Refers to a tween or a sequence; copies refer to the same one. Every operation is safe on one that is
// empty, finished or killed, and from its own callbacks. A reference does not keep a finished tween's
// callbacks alive.
class Tween {
public:
    Tween() = default;

    // `apply` gets the eased progress. `begin` runs just before the first `apply`, after any delay.
    static Tween Make(const Entity* target, float duration, std::function<void()> begin,
                      std::function<void(float)> apply);
    // Empty at first. It ends, without its callbacks, when the target of an unfinished part is gone.
    static Tween Sequence();

    // A sequence's ease does not bend its parts.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Inside a sequence, the sequence's counts.
    Tween SetTimeBase(TimeBase base) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences: `part` starts when all before it have ended, or together with the one added last.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    // Stops it where it is; no callback runs.
    void Kill() const;

    // Neither empty, finished nor killed.
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<TweenState> state_;
};

namespace tween {

// From what `get` answers when the tween begins, to `end`.
template <class T, class Get, class Set>
Tween To(const Entity* target, Get get, Set set, T end, float duration) {
    auto start = std::make_shared<T>();
    return Tween::Make(
        target, duration, [start, get] { *start = get(); },
        [start, set, end](float t) { set(t == 1 ? end : *start + (end - *start) * t); });
}

Tween Scale(Object* object, Vec3 end, float duration);
Tween Rotate(Object* object, Vec3 end, float duration);
// In world space.
Tween Move(Object* object, Vec3 end, float duration);
Tween LocalMove(Object* object, Vec3 end, float duration);
Tween LocalMoveX(Object* object, float end, float duration);
Tween LocalMoveY(Object* object, float end, float duration);

// Something with a colour that can be tweened: an image, a text or a sprite.
class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

Tween Tint(const Entity* target, Tintable* tintable, Color end, float duration);
Tween Fade(const Entity* target, Tintable* tintable, float end_alpha, float duration);

template <class T>
Tween Tint(T* component, Color end, float duration) {
    return Tint(component, component, end, duration);
}

template <class T>
Tween Fade(T* component, float end_alpha, float duration) {
    return Fade(component, component, end_alpha, duration);
}

void KillAll();

// For the runtime, once a frame.
void Update();

}  // namespace tween
}  // namespace engine
