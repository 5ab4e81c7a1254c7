#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {

// A finite animation of its own object, authored in a scene or template: tracks that play side by side, each
// after its own delay. It runs in real time unless the file says "scaled".
class TweenAnimation final : public Component {
public:
    enum class Property { kScale, kPosition, kRotation, kAlpha };

    struct Track {
        Property property = Property::kScale;
        // Without it, the track starts from wherever the object is.
        std::optional<Vec3> from;
        Vec3 to{1, 1, 1};
        float duration = 0.25f;
        float delay = 0;
        Ease ease = Ease::kUnset;
    };

    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnTeardown() override;

    // Starts afresh; a run that was under way ends without completing.
    void Play();

    Event<>& Completed() { return completed_; }

private:
    Vec3 Get(Property property) const;
    void Set(Property property, Vec3 value);
    Tween MakeTween(const Track& track);
    void Complete();

    std::vector<Track> tracks_;
    bool auto_play_ = false;
    bool scaled_ = false;
    // Sent to its object when it completes, as the argument of the message "OnReceiveAniEvent".
    std::string event_name_;
    Event<> completed_;
    Tween running_;
};

}  // namespace engine
