// What a scene costs when it goes: the time to tear the title down, as a single load does before it builds
// the next scene.
#include "bench/measure.h"
#include "bench/timed_game.h"
#include "bench/trials.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace bench {

// The trial ends on an empty scene.
Figures Teardown(const app::Options& options) {
    TimedGame game(options);
    game.Do({"until 02.TitleScene", "wait 1"});
    const double close = TimeOf(
        ThreadTime, [] { engine::Lifecycle::DestroyNow(std::vector(engine::scenes::Active()->Roots())); });
    return {{"close title", close}};
}

}  // namespace bench
