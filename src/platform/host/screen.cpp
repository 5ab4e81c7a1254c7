/*
 * Rebuilds the draw list from back to front: the background, the world's renderers, then the UI.
 */
#include "platform/host/screen.h"

#include "platform/base/contain.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_system.h"

namespace engine {

void CollectScreen(DrawList& list) {
    const Camera* camera = Camera::Main();
    // Without a main camera the defaults apply: a black background, with the renderers shown.
    const Camera::Settings settings = camera ? camera->GetSettings() : Camera::Settings{};
    list.Reset(settings.clears ? settings.background : kBlack);
    if (settings.culling_mask & 1) {
        Renderer::DrawAll(list);
    }
    Contain([&] { ui::Draw(list); });
}

}  // namespace engine
