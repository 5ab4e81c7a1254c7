// Full paths of files. They depend on the device, so they are functions.
#pragma once

#include <string>

namespace KCDefine {

// Ends with "/".
std::string B_DIR_P_WRITABLE();

std::string B_DATA_P_LOG();
std::string U_DATA_P_COMMON_APP_INFO();
std::string U_DATA_P_COMMON_USER_INFO();
std::string U_DATA_P_COMMON_GAME_INFO();
std::string U_DATA_P_PURCHASE_PRODUCT_IDS();

// Relative to the persistent data path.
std::string U_IMG_P_SCREENSHOT();

// Data that lies beside the app, outside its resources.
std::string B_ABS_DIR_P_EXTERNAL_DATAS();
std::string B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS();
std::string U_RUNTIME_DATA_P_FMT_G_LEVEL_INFO();
std::string U_RUNTIME_DATA_P_G_GAME_CONFIG();
std::string U_RUNTIME_DATA_P_G_BUILD_VER_CONFIG();
std::string U_RUNTIME_TABLE_P_G_LEVEL_INFO();
std::string U_RUNTIME_TABLE_P_G_SALE_ITEM_INFO();
std::string U_RUNTIME_TABLE_P_G_SALE_PRODUCT_INFO();
std::string U_RUNTIME_TABLE_P_G_MISSION_INFO();
std::string U_RUNTIME_TABLE_P_G_REWARD_INFO();
std::string U_RUNTIME_TABLE_P_G_EPISODE_INFO();
std::string U_RUNTIME_TABLE_P_G_TUTORIAL_INFO();

}  // namespace KCDefine
