// Full paths of the game's files. They depend on the device, so they are functions.
#pragma once

#include <string>

namespace KDefine {

std::string G_DATA_P_APP_INFO();
std::string G_DATA_P_USER_INFO();
std::string G_DATA_P_GAME_INFO();
// The text of the cloud copy as the node held it when this phone last read or wrote it: see
// cloud_copy_source.h. No save, but what spares a read.
std::string G_DATA_P_KNOWN_CLOUD_COPY();

// Data that lies beside the app, outside its resources.
std::string G_RUNTIME_DATA_P_FMT_LEVEL_INFO();
std::string G_RUNTIME_TABLE_P_LEVEL_INFO();
std::string G_RUNTIME_TABLE_P_SALE_ITEM_INFO();
std::string G_RUNTIME_TABLE_P_SALE_PRODUCT_INFO();
std::string G_RUNTIME_TABLE_P_MISSION_INFO();
std::string G_RUNTIME_TABLE_P_REWARD_INFO();
std::string G_RUNTIME_TABLE_P_EPISODE_INFO();
std::string G_RUNTIME_TABLE_P_TUTORIAL_INFO();

}  // namespace KDefine
