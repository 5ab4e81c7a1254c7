// Whom the login's sheet signs in: the player whom the services' folder knows, or another player of the same
// services while a test or the driver asks for one.
#pragma once

#include <string>

namespace engine::local {

// The player whom a services' folder knows: devices that share the folder are that player's.
inline constexpr const char* kPlayerId = "player";

// From now on to the end of the run, Allow on the sign-in sheet gives a token for this player, and the
// servers' side of the cloud (local_services.h) looks at this player's nodes. Each run starts with kPlayerId.
void SetAccount(const std::string& player);
std::string Account();

}  // namespace engine::local
