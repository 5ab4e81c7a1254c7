#pragma once

#include "platform/render/renderer.h"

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
    bool IsPlaying() const;

private:
    void Draw(DrawList& list) const override;
};

}  // namespace engine
