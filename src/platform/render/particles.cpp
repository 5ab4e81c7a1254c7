/*
 * Plays a burst whose whole state is its age: Draw computes every sprite's place and fade from it,
 * so nothing is stored for each particle. Play and Stop both set the age back to zero, OnFrame
 * advances it, and the burst ends once it reaches the lifetime.
 */
#include "platform/render/particles.h"

#include <cmath>

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"
#include "platform/render/draw_list.h"

namespace engine {

void Particles::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("sprite", sprite_);
    fields.Read("color", color_);
    fields.Read("count", count_);
    fields.Read("speed", speed_);
    fields.Read("lifetime", lifetime_);
}

void Particles::Play(bool with_children) {
    SetPlaying(true, with_children);
}

void Particles::Stop(bool with_children) {
    SetPlaying(false, with_children);
}

void Particles::SetPlaying(bool playing, bool with_children) {
    for (Particles* each : with_children ? GetObject()->GetAllInChildren<Particles>() : std::vector{this}) {
        each->is_playing_ = playing;
        each->age_ = 0;
    }
    RequestRedraw();
}

void Particles::OnFrame() {
    if (!is_playing_) {
        return;
    }
    SetVisible(age_, age_ + clock::Delta());
    if (age_ >= lifetime_) {
        // Cleared before the listener is told, so that a listener may call Play and have the new
        // burst last. Stop does not tell the listener.
        is_playing_ = false;
        if (auto* listener = GetObject()->Get<ParticleListener>()) {
            listener->OnParticlesStopped();
        }
    }
}

void Particles::Draw(DrawList& list) const {
    // Turning by the golden angle scatters any number evenly, with no need for chance.
    constexpr float kGoldenAngle = 2.39996f;
    const Vec2 half = sprite_ ? sprite_->Size() / 2.0f : Vec2(4);
    for (int i = 0; is_playing_ && i < count_; ++i) {
        // The root spaces the sprites evenly over the disc's area. With 12 sprites at speed 200
        // and age 0.3, the last is 60 units out and the first about 17.
        const float distance = speed_ * age_ * std::sqrt((i + 1.0f) / count_);
        const Vec2 center = Vec2(std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle)) * distance;
        list.AddSprite(sprite_.get(), {center - half, center + half},
                       GetObject()->GetTransform().WorldPlacement(),
                       color_ * Color(1, 1, 1, 1 - age_ / lifetime_));
    }
}

}  // namespace engine
