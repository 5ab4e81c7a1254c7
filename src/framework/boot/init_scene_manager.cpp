/*
 * Builds the ground the later steps stand on, in two stages with a wait before each. The first
 * creates the managers, the configuration tables and the record storages, then calls Setup to fill
 * the common tables and records and apply the saved sound settings. The second marks the app as
 * initialised and loads the splash scene. Creation has to be complete before Setup, which reaches
 * the new objects through Inst.
 */
#include "framework/boot/init_scene_manager.h"

#include "foundation/define/resources.h"
#include "foundation/define/templates.h"
#include "foundation/scene/widgets.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/schedule_manager.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_game_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/build_info_table.h"
#include "framework/data/config/build_opts_table.h"
#include "framework/data/config/define_symbol_table.h"
#include "framework/data/config/device_info_table.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/data/config/proj_info_table.h"
#include "framework/data/log_manager.h"
#include "framework/data/snd_manager.h"
#include "framework/data/tables/str_table.h"
#include "framework/data/tables/val_table.h"
#include "framework/native/app_msg_sender.h"
#include "framework/services/ads_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/flurry_manager.h"
#include "framework/services/purchase_manager.h"
#include "framework/ui/toast_popup_manager.h"

namespace {

constexpr int ORDER_BLIND_UIS = 3;

// The fold over the comma operator runs from left to right, so the order of the template arguments
// is the order of creation.
template <class... T>
void CreateInOrder() {
    (T::Create(), ...);
}

// These tables take an asset path when they are made, so they cannot go through CreateInOrder,
// which passes no argument.
void CreateConfigs() {
    CBuildInfoTable::Create(KCDefine::U_ASSET_P_G_BUILD_INFO_TABLE);
    CBuildOptsTable::Create(KCDefine::U_ASSET_P_G_BUILD_OPTS_TABLE);
    CDefineSymbolTable::Create(KCDefine::U_ASSET_P_G_DEFINE_SYMBOL_TABLE);
    CProjInfoTable::Create(KCDefine::U_ASSET_P_G_PROJ_INFO_TABLE);
    CDeviceInfoTable::Create(KCDefine::U_ASSET_P_G_DEVICE_INFO_TABLE);
    CPluginInfoTable::Create(KCDefine::U_ASSET_P_G_PLUGIN_INFO_TABLE);
    CProductInfoTable::Create(KCDefine::U_ASSET_P_G_PRODUCT_INFO_TABLE);
}

// Copies the player's saved volumes, mutes and vibration choice into the sound manager, which is
// created before the record is loaded and so cannot have them yet.
void ApplySndSettings(const CCommonGameInfo& a_oGameInfo) {
    CSndManager& oSndManager = CSndManager::Inst();
    oSndManager.SetBGSndVolume(a_oGameInfo.BGSndVolume());
    oSndManager.SetFXSndsVolume(a_oGameInfo.FXSndsVolume());
    oSndManager.SetIsMuteBGSnd(a_oGameInfo.IsMuteBGSnd());
    oSndManager.SetIsMuteFXSnds(a_oGameInfo.IsMuteFXSnds());
    oSndManager.SetIsDisableVibrate(a_oGameInfo.IsDisableVibrate());
}

}  // namespace

engine::Routine CInitSceneManager::OnStart() {
    co_await WaitStage();
    // The log comes first, so that it records the failure of anything after it.
    CreateInOrder<CLogManager, CSndManager, CResManager, CTaskManager, CScheduleManager, CNavStackManager,
                  CToastPopupManager, CAdsManager, CFlurryManager, CFacebookManager, CFirebaseManager,
                  CPurchaseManager, CSceneLoader, CAppMsgSender, CDeviceMsgReceiver, CValTable, CStrTable>();
    CreateConfigs();
    // Creating the storages is separate from loading them; Setup does that once all three exist.
    CreateInOrder<CCommonAppInfoStorage, CCommonUserInfoStorage, CCommonGameInfoStorage>();
    Setup();

    co_await WaitStage();
    // Set after Setup has returned and before the next scene is loaded, because by default a later
    // step starts only if the flag is on. It also keeps this step from starting again, as its own
    // IsEnableStart asks for the opposite.
    SetIsInit(true);
    LoadSingle(KCDefine::B_SCENE_N_SPLASH);
}

void CInitSceneManager::Setup() {
    SetupBlindUIs();
    CValTable::Inst().LoadValsFromRes(KCDefine::U_TABLE_P_G_COMMON_VAL);
    CStrTable::Inst().LoadStrsFromRes(KCDefine::U_TABLE_P_G_COMMON_STR);

    CCommonAppInfoStorage::Inst().LoadAppInfo();
    CCommonUserInfoStorage::Inst().LoadUserInfo();
    CCommonGameInfoStorage::Inst().LoadGameInfo();

    CStrTable::Inst().LoadEnumStrs<EUserType>();
    CStrTable::Inst().LoadEnumStrs<EDeviceType>();
    // Must follow LoadGameInfo, since it reads the record loaded there.
    ApplySndSettings(CCommonGameInfoStorage::Inst().GameInfo());
}

// Called once for each of the four bars; an override can supply another image, but it has to use
// the given parent for the bar to lie on the blind canvas.
engine::Image* CInitSceneManager::CreateBlindImg(const std::string& a_oName, engine::Object* a_oParent) {
    return CFactory::CreateCloneObj<engine::Image>(a_oName, KCDefine::IS_OBJ_P_SCREEN_BLIND_IMG, a_oParent);
}

// Each root scene sizes and colours the bars.
void CInitSceneManager::SetupBlindUIs() {
    // The canvas outlives its scene, so one that is already there is kept rather than covered by a
    // second.
    if (ScreenBlindUIs()) {
        return;
    }
    // Stored before the loop, which reads it back as the parent of the bars.
    SetScreenBlindUIs(
        CreateScreenUIs("BlindUIs", KCDefine::IS_OBJ_P_SCREEN_BLIND_UIS, "ScreenBlindUIs", ORDER_BLIND_UIS));
    for (const char* oName : {"UpBlindImg", "DownBlindImg", "LeftBlindImg", "RightBlindImg"}) {
        engine::Image* oImg = CreateBlindImg(oName, ScreenBlindUIs());
        CExtension::ExSetColor(oImg, KCDefine::U_COLOR_TRANSPARENT);
        // A bar is not a raycast target, so it does not catch touches meant for what lies beneath
        // it.
        CExtension::ExSetRaycastTarget(oImg, false);
    }
}
