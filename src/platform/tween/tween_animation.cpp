/*
 * Plays authored tracks as one joined sequence of tweens on the object's scale, position, rotation
 * or alpha. Read fills the tracks, Play builds the sequence from them, and the tweens go back
 * through Get and Set to reach the transform, rectangle or tintable. One handle holds the current
 * run, so starting anew and teardown both end it. Complete reports the end of a run.
 */
#include "platform/tween/tween_animation.h"

#include <algorithm>

#include "platform/assets/fields.h"

namespace engine {

static void ReadFields(Fields& fields, TweenAnimation::Track& track) {
    using enum TweenAnimation::Property;
    fields.Choose("property", track.property,
                  {{"scale", kScale}, {"position", kPosition}, {"rotation", kRotation}, {"alpha", kAlpha}});
    // The default target hangs on the property, so the property has to be read first: a position
    // track without "to" heads for 0.
    track.to = Vec3(track.property == kPosition ? 0 : 1);
    if (Vec3 from = track.to; fields.Read("from", from)) {
        track.from = from;
    }
    fields.Read("to", track.to);
    fields.Read("duration", track.duration);
    fields.Read("delay", track.delay);
    fields.Choose("ease", track.ease,
                  {{"linear", Ease::kLinear},
                   {"inQuad", Ease::kInQuad},
                   {"outQuad", Ease::kOutQuad},
                   {"inOutQuad", Ease::kInOutQuad},
                   {"inOutSine", Ease::kInOutSine},
                   {"inBack", Ease::kInBack},
                   {"outBack", Ease::kOutBack},
                   {"outBounce", Ease::kOutBounce}});
}

void TweenAnimation::Read(Fields& fields) {
    fields.Read("tracks", tracks_);
    fields.Read("autoPlay", auto_play_);
    fields.Read("scaled", scaled_);
    fields.Read("event", event_name_);
    // Get and Set use the Tintable without a null check, so its absence has to be reported here.
    if (std::ranges::count(tracks_, Property::kAlpha, &Track::property) &&
        !GetObject()->Get<tween::Tintable>()) {
        fields.Fail("an alpha track needs an image, text, sprite or group on the same object");
    }
}

void TweenAnimation::OnEnable() {
    if (auto_play_) {
        Play();
    }
}

void TweenAnimation::OnTeardown() {
    running_.Kill();
}

void TweenAnimation::Play() {
    running_.Kill();
    running_ = Tween::Sequence().SetTimeBase(scaled_ ? TimeBase::kScaled : TimeBase::kReal);
    for (const Track& track : tracks_) {
        // Each property waits at the start of its first track.
        if (track.from && &*std::ranges::find(tracks_, track.property, &Track::property) == &track) {
            Set(track.property, *track.from);
        }
        running_.Join(MakeTween(track));
    }
    running_.OnComplete(Bind(this, &TweenAnimation::Complete));
}

// Alpha comes back in all three components, and Set takes it from x.
Vec3 TweenAnimation::Get(Property property) const {
    const Transform& transform = GetObject()->GetTransform();
    const Rect* rect = GetObject()->GetRect();
    switch (property) {
        case Property::kScale:
            return transform.LocalScale();
        case Property::kPosition:
            return rect ? Vec3(rect->AnchoredPosition(), 0) : transform.LocalPosition();
        case Property::kRotation:
            return transform.LocalAngles();
        case Property::kAlpha:
            break;
    }
    return Vec3(GetObject()->Get<tween::Tintable>()->GetColor().a);
}

void TweenAnimation::Set(Property property, Vec3 value) {
    Transform& transform = GetObject()->GetTransform();
    Rect* rect = GetObject()->GetRect();
    switch (property) {
        case Property::kScale:
            return transform.SetLocalScale(value);
        case Property::kPosition:
            return rect ? rect->SetAnchoredPosition(value) : transform.SetLocalPosition(value);
        case Property::kRotation:
            return transform.SetLocalAngles({0, 0, value.z});
        case Property::kAlpha:
            break;
    }
    auto* tintable = GetObject()->Get<tween::Tintable>();
    // Easings such as outBack overshoot, so 1.1 is cut to 1. The colour is read afresh, which
    // keeps a change of hue made during a fade.
    tintable->SetColor({Vec3(tintable->GetColor()), std::clamp(value.x, 0.0f, 1.0f)});
}

Tween TweenAnimation::MakeTween(const Track& track) {
    // The track is captured by value, so the tween does not point into `tracks_`.
    const auto start = [this, track] { return track.from ? *track.from : Get(track.property); };
    const auto set = [this, property = track.property](Vec3 value) { Set(property, value); };
    return tween::To(this, start, set, track.to, track.duration).SetDelay(track.delay).SetEase(track.ease);
}

void TweenAnimation::Complete() {
    if (!event_name_.empty()) {
        GetObject()->Send("OnReceiveAniEvent", event_name_);
    }
    completed_.Raise();
}

}  // namespace engine
