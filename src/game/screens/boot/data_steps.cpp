/*
 * Makes the game's tables and storages in one boot step and fills them in a later one.
 * CreateGameData has to run first, because LoadGameData reaches them through Inst(). Once the data
 * is loaded, the setup step tidies the cloud copy notes, settles the language and saves the common
 * app record.
 */
#include "game/screens/boot/data_steps.h"

#include "foundation/device/device.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/tables/str_table.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/app_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/tables/mission_info_table.h"
#include "game/core/records/tables/reward_info_table.h"
#include "game/core/records/tables/sale_item_info_table.h"
#include "game/core/records/tables/sale_product_info_table.h"
#include "game/core/records/tables/tutorial_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/owed_cloud_copy.h"

namespace {

// Folds over the comma operator, which makes one call for each enum in the order given. With
// <EPriceType, EPriceKinds> it loads EPriceType first and EPriceKinds second.
template <class... T>
void LoadEnumStrs() {
    (CStrTable::Inst().LoadEnumStrs<T>(), ...);
}

}  // namespace

void Func::CreateGameData() {
    CLevelInfoTable::Create();

    CSaleItemInfoTable::Create(KCDefine::U_ASSET_P_G_SALE_ITEM_INFO_TABLE);
    CSaleProductInfoTable::Create(KCDefine::U_ASSET_P_G_SALE_PRODUCT_INFO_TABLE);
    CMissionInfoTable::Create(KCDefine::U_ASSET_P_G_MISSION_INFO_TABLE);
    CRewardInfoTable::Create(KCDefine::U_ASSET_P_G_REWARD_INFO_TABLE);
    CEpisodeInfoTable::Create(KCDefine::U_ASSET_P_G_EPISODE_INFO_TABLE);
    CTutorialInfoTable::Create(KCDefine::U_ASSET_P_G_TUTORIAL_INFO_TABLE);

    // The storages take no asset path. Their contents come from the save files in LoadGameData.
    CAppInfoStorage::Create();
    CUserInfoStorage::Create();
    CGameInfoStorage::Create();

    // CStrTable is not created in this function, so it must be ready by now.
    LoadEnumStrs<EPlayMode, ELevelMode, ELevelType, ELevelKinds, EStageType, EStageKinds, EChapterType,
                 EChapterKinds, EPriceType, EPriceKinds, EItemType, EItemKinds, ESaleItemType, ESaleItemKinds,
                 ESaleProductType, ESaleProductKinds, EMissionType, EMissionKinds, ERewardType, ERewardKinds,
                 ERewardQuality, ERewardAcquirePopupType, ETutorialType, ETutorialKinds>();
}

void Func::LoadGameData() {
    CAppInfoStorage::Inst().LoadAppInfo();
    // A missing file is no error here, as on a first start. A damaged one throws, and then nothing
    // below is loaded.
    CUserInfoStorage::Inst().LoadUserInfo();
    CGameInfoStorage::Inst().LoadGameInfo();
    CLevelInfoTable::Inst().LoadLevelInfos();

    // The sale tables already hold their asset's rows from Create, and the JSON text goes over
    // them.
    CSaleItemInfoTable::Inst().LoadSaleItemInfos();
    CSaleProductInfoTable::Inst().LoadSaleProductInfos();
    CMissionInfoTable::Inst().LoadMissionInfos();
    CRewardInfoTable::Inst().LoadRewardInfos();
    CEpisodeInfoTable::Inst().LoadEpisodeInfos();
    CTutorialInfoTable::Inst().LoadTutorialInfos();
}

void CSubInitSceneManager::Setup() {
    CInitSceneManager::Setup();
    Func::CreateGameData();
}

void CSubSetupSceneManager::Setup() {
    CSetupSceneManager::Setup();
    Func::LoadGameData();
    // Comes after the load, which replaces the user record as a whole: a change made to that
    // record earlier would be lost.
    Func::TidyCloudCopyNotes();

    CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    // Takes the device's language when none that is valid is stored, so a stored choice outlasts a
    // change of the device's setting.
    if (!CAccessExtension::ExIsValid(oAppInfo.Language())) {
        oAppInfo.SetLanguage(engine::device::SystemLanguage());
    }
    CCommonAppInfoStorage::Inst().SaveAppInfo();
}
