/*
 * Registers the engine's components under fixed names, and lets the ui module add its own.
 */
#include "platform/host/built_in_components.h"

#include "platform/assets/component_types.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/timers.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/ui_system.h"

namespace engine {

void RegisterBuiltInComponents() {
    // The name is a string of its own, so renaming a class leaves the registered name as it was.
    RegisterComponent<AudioListener>("AudioListener");
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Light>("Light");
    RegisterComponent<Line>("Line");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TimerHost>("TimerHost");
    RegisterComponent<TweenAnimation>("TweenAnimation");
    // This list does not name the ui components; they are registered behind this call.
    ui::RegisterComponents();
}

}  // namespace engine
