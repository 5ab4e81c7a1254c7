/*
 * Builds the paths by two routes: the saves and the known cloud copy are a fixed file name added
 * to the writable directory, while level data and tables forward to the foundation's own path
 * functions. Each call asks KCDefine again; nothing is cached here.
 */
#include "game/core/records/define/file_paths.h"

#include "foundation/define/file_paths.h"

namespace KDefine {

// The parts are joined as they are, so the directory has to end in a separator for the file to
// land inside it.
std::string G_DATA_P_APP_INFO() {
    return KCDefine::B_DIR_P_WRITABLE() + "AppInfo.bytes";
}

std::string G_DATA_P_USER_INFO() {
    return KCDefine::B_DIR_P_WRITABLE() + "UserInfo.bytes";
}

std::string G_DATA_P_GAME_INFO() {
    return KCDefine::B_DIR_P_WRITABLE() + "GameInfo.bytes";
}

std::string G_DATA_P_KNOWN_CLOUD_COPY() {
    return KCDefine::B_DIR_P_WRITABLE() + "KnownCloudCopy.json";
}

std::string G_RUNTIME_DATA_P_FMT_LEVEL_INFO() {
    return KCDefine::U_RUNTIME_DATA_P_FMT_G_LEVEL_INFO();
}

std::string G_RUNTIME_TABLE_P_LEVEL_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_LEVEL_INFO();
}

std::string G_RUNTIME_TABLE_P_SALE_ITEM_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_SALE_ITEM_INFO();
}

std::string G_RUNTIME_TABLE_P_SALE_PRODUCT_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_SALE_PRODUCT_INFO();
}

std::string G_RUNTIME_TABLE_P_MISSION_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_MISSION_INFO();
}

std::string G_RUNTIME_TABLE_P_REWARD_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_REWARD_INFO();
}

std::string G_RUNTIME_TABLE_P_EPISODE_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_EPISODE_INFO();
}

std::string G_RUNTIME_TABLE_P_TUTORIAL_INFO() {
    return KCDefine::U_RUNTIME_TABLE_P_G_TUTORIAL_INFO();
}

}  // namespace KDefine
