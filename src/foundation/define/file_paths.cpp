/*
 * Builds file paths afresh on each call from what the device reports at that moment, so nothing is
 * cached. Saves and the log go under the writable folder, while the external data functions climb
 * out of the app's data path and add an extension to a resource path from resources.h.
 */
#include "foundation/define/file_paths.h"

#include "foundation/define/resources.h"
#include "platform/host/device.h"

namespace KCDefine {

// A data path of /saves and the ID com.pipeloom.game give /saves/com.pipeloom.game/. The functions
// below append a bare file name, so the closing slash has to stay. app::Start locks this same
// folder before anything in it is touched.
std::string B_DIR_P_WRITABLE() {
    return engine::device::PersistentDataPath() + "/" + engine::device::AppId() + "/";
}

std::string B_DATA_P_LOG() {
    return B_DIR_P_WRITABLE() + "Log.txt";
}

std::string U_DATA_P_COMMON_APP_INFO() {
    return B_DIR_P_WRITABLE() + "CommonAppInfo.bytes";
}

std::string U_DATA_P_COMMON_USER_INFO() {
    return B_DIR_P_WRITABLE() + "CommonUserInfo.bytes";
}

std::string U_DATA_P_COMMON_GAME_INFO() {
    return B_DIR_P_WRITABLE() + "CommonGameInfo.bytes";
}

std::string U_DATA_P_PURCHASE_PRODUCT_IDS() {
    return B_DIR_P_WRITABLE() + "PurchaseProductIDs.bytes";
}

// Leaves out the persistent data path; with that put in front, the file lands in the writable
// folder.
std::string U_IMG_P_SCREENSHOT() {
    return engine::device::AppId() + "/Screenshot.png";
}

std::string B_ABS_DIR_P_EXTERNAL_DATAS() {
    return engine::device::AppDataPath() + "/../ExternalDatas/";
}

// Climbs two levels from the app's data path, where B_ABS_DIR_P_EXTERNAL_DATAS climbs one.
std::string B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() {
    return engine::device::AppDataPath() + "/../../ExternalDatas/";
}

// Still a pattern: the {0:000000000} placeholder survives, and the caller must fill in the level's
// number before opening it.
std::string U_RUNTIME_DATA_P_FMT_G_LEVEL_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_DATA_P_FMT_G_LEVEL_INFO + ".bytes";
}

std::string U_RUNTIME_DATA_P_G_GAME_CONFIG() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_DATA_P_G_GAME_CONFIG + ".json";
}

std::string U_RUNTIME_DATA_P_G_BUILD_VER_CONFIG() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_DATA_P_G_BUILD_VER_CONFIG + ".json";
}

std::string U_RUNTIME_TABLE_P_G_LEVEL_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_LEVEL_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_SALE_ITEM_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_SALE_ITEM_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_SALE_PRODUCT_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_SALE_PRODUCT_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_MISSION_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_MISSION_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_REWARD_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_REWARD_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_EPISODE_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_EPISODE_INFO + ".json";
}

std::string U_RUNTIME_TABLE_P_G_TUTORIAL_INFO() {
    return B_ABS_DIR_P_RUNTIME_EXTERNAL_DATAS() + U_TABLE_P_G_TUTORIAL_INFO + ".json";
}

}  // namespace KCDefine
