// The command line that the game and its driver share.
#pragma once

#include <string>

#include "platform/host/device.h"

namespace app {

struct Options {
    engine::DeviceSettings device;
    std::string first_scene;
};

// After --help, --version or a wrong option, says what there is to say and ends the process.
Options ParseOptions(int argc, const char* const* argv, const std::string& description);

}  // namespace app
