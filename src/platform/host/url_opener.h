// Addresses open in the programs that the desktop keeps for them: a browser, or a mail client.
#pragma once

#include <string>

namespace engine {

// Runs `opener` on the address, never through a shell, and waits until it has handed the address on; so it
// is called off the main thread. When it cannot be started or finds nothing to open the address in, a
// warning names the address.
void OpenInSystem(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace engine
