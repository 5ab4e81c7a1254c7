#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

// Told when a particle effect on the same object has ended.
class ParticleListener {
public:
    virtual void OnParticlesStopped() = 0;

protected:
    ~ParticleListener() = default;
};

// One burst of sprites that fly outward and fade.
class Particles final : public Renderer {
public:
    void Read(Fields& fields) override;

    void Play(bool with_children = true);
    void Stop(bool with_children = true);
    bool IsPlaying() const { return is_playing_; }

private:
    void OnFrame() override;
    void Draw(DrawList& list) const override;
    void SetPlaying(bool playing, bool with_children);

    std::shared_ptr<Sprite> sprite_;
    Color color_ = kWhite;
    int count_ = 12;
    float speed_ = 200;
    float lifetime_ = 0.6f;
    float age_ = 0;
    bool is_playing_ = false;
};

}  // namespace engine
