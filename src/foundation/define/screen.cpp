/*
 * Sizes a desktop screen from the device's width: 1920 gives 1824 wide, then 1824 x 720 / 1280
 * gives 1026 high.
 */
#include "foundation/define/screen.h"

#include "platform/host/device.h"

namespace KCDefine {

int B_DESKTOP_SCREEN_WIDTH() {
    return static_cast<int>(static_cast<float>(engine::device::ScreenSize().x) * 0.95f);
}

int B_DESKTOP_SCREEN_HEIGHT() {
    return static_cast<int>(static_cast<float>(B_DESKTOP_SCREEN_WIDTH()) *
                            (B_SCREEN_SIZE.x / B_SCREEN_SIZE.y));
}

}  // namespace KCDefine
