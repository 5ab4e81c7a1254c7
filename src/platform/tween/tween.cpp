/*
 * Keeps the run's tweens in one list and moves them on once a frame. A Tween refers only weakly to
 * its state: the list keeps that alive, or the sequence that took it in. Update adds the frame's
 * time to each tween that is no part and seeks it there, which runs its begin, its apply, its
 * parts and its completion in that order. What has ended or become a part then leaves the list.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/contain.h"
#include "platform/base/per_run.h"

namespace engine {

struct TweenState {
    struct Part {
        // In the sequence's time after the sequence's own delay, but before the part's.
        double start;
        std::shared_ptr<TweenState> state;
    };

    // Moves on to `time`, counted from before its delay. Tells whether its targets are all still there.
    bool Seek(double time);
    bool SeekParts(double time);

    // A sequence has none.
    std::optional<Handle<const Entity>> target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> on_complete;
    std::vector<Part> parts;
    // Without the delay. For a sequence, the latest end among its parts.
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::kUnset;
    TimeBase base = TimeBase::kScaled;
    bool is_part = false;
    // Looked at only in Update, so it does not hold back a part of a sequence.
    bool paused = false;
    bool ended = false;
};

namespace {

using Playing = std::vector<std::shared_ptr<TweenState>>;

std::shared_ptr<TweenState> StartNew() {
    return PerRun<Playing>().emplace_back(std::make_shared<TweenState>());
}

// The type comes from the field alone, so that a float can be given for a double.
template <class Field>
void SetField(const std::weak_ptr<TweenState>& tween, Field TweenState::*field,
              std::type_identity_t<Field> value) {
    if (const auto state = tween.lock(); state && !state->ended) {
        (*state).*field = std::move(value);
    }
}

void AddPart(TweenState* sequence, const std::shared_ptr<TweenState>& part, bool joins) {
    if (!sequence || !part || part->is_part) {
        return;
    }
    // After parts of 1 and 2 seconds are appended, the duration is 3. Joining one of 4 seconds
    // then starts it at 1, with the second, and makes the duration 5.
    const double start =
        joins && !sequence->parts.empty() ? sequence->parts.back().start : sequence->duration;
    part->is_part = true;
    sequence->parts.push_back({start, part});
    // The part's delay and length are counted as they are now, so they must be set before it is
    // added.
    sequence->duration = std::max(sequence->duration, start + part->delay + part->duration);
}

}  // namespace

bool TweenState::SeekParts(double time) {
    // By index, since a callback may append.
    for (std::size_t i = 0; i < parts.size() && !ended; ++i) {
        // A copy, since an append from a callback can move the vector's elements while this part
        // still runs.
        const Part part = parts[i];
        if (!part.state->Seek(time - part.start)) {
            return false;
        }
    }
    return true;
}

bool TweenState::Seek(double time) {
    // A sequence seeks its finished parts again each frame; they do nothing more, and their
    // targets may be gone.
    if (ended) {
        return true;
    }
    if (target && !*target) {
        return false;
    }
    time -= delay;
    if (time + clock::kTolerance < 0) {
        return true;
    }
    const bool at_end = time + clock::kTolerance >= duration;
    if (begin) {
        // Emptied before the call, so it can never run twice.
        std::exchange(begin, nullptr)();
    }
    if (apply) {
        // The end is given as exactly 1, for which To sets the end value itself. A duration of 0
        // is always at its end here, so nothing is divided by it.
        apply(at_end ? 1 : Eased(ease, static_cast<float>(std::max(time, 0.0) / duration)));
    }
    if (!SeekParts(at_end ? duration : time)) {
        return false;
    }
    // Marked as ended before the callback, which thus sees it as no longer alive. If apply or a
    // part has killed it meanwhile, the callback is skipped.
    if (at_end && !std::exchange(ended, true) && on_complete) {
        Contain(on_complete);
    }
    return true;
}

Tween Tween::Make(const Entity* target, float duration, std::function<void()> begin,
                  std::function<void(float)> apply) {
    const auto state = StartNew();
    state->target = target;
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Sequence() {
    return Tween(StartNew());
}

Tween Tween::SetEase(Ease ease) const {
    SetField(state_, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    SetField(state_, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetTimeBase(TimeBase base) const {
    SetField(state_, &TweenState::base, base);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    SetField(state_, &TweenState::on_complete, std::move(callback));
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    AddPart(state_.lock().get(), part.state_.lock(), /*joins=*/false);
    return *this;
}

Tween Tween::Join(const Tween& part) const {
    AddPart(state_.lock().get(), part.state_.lock(), /*joins=*/true);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // An empty sequence lasts only its delay: 0.5 appended at 3 makes the next part start at 3.5.
    return Append(Sequence().SetDelay(seconds));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // Without a sequence to hold it back, the callback would play by itself.
    return IsAlive() ? Append(Sequence().OnComplete(std::move(callback))) : *this;
}

void Tween::Pause() const {
    SetField(state_, &TweenState::paused, true);
}

void Tween::Play() const {
    SetField(state_, &TweenState::paused, false);
}

void Tween::Kill() const {
    SetField(state_, &TweenState::ended, true);
}

bool Tween::IsAlive() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

namespace tween {

void KillAll() {
    // Only marks them, so it can be called from a callback while Update walks the list.
    for (const auto& state : PerRun<Playing>()) {
        state->ended = true;
    }
}

void Update() {
    auto& playing = PerRun<Playing>();
    // What a callback starts is left for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the state and not to the list's element, so it holds when a callback makes the
        // list grow.
        TweenState& state = *playing[i];
        if (state.is_part || state.paused) {
            continue;
        }
        state.elapsed += clock::Delta(state.base);
        // Stays false unless Seek returns, so one cut short by an exception does not count as
        // going on.
        bool goes_on = false;
        Contain([&] { goes_on = state.Seek(state.elapsed); });
        state.ended = state.ended || !goes_on;
    }
    std::erase_if(playing, [](const auto& state) { return state->ended || state->is_part; });
}

}  // namespace tween
}  // namespace engine
