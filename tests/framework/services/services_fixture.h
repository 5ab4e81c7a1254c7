/*
 * Gives the service tests an app with local services, loaded info tables and working touch input,
 * along with helpers to find, read and tap objects. It also imitates the death and restart of the
 * app, which shows what was kept on disk.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/define/resources.h"
#include "framework/core/scene_manager.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/data/config/proj_info_table.h"
#include "platform/base/threads.h"
#include "platform/scene/scene.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace test {

namespace local = engine::local;
using local::Health;
using local::Service;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A running app with the stand-in services and no scene.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        engine::InstallServices(local::MakeServices());
        CPluginInfoTable::Create(KCDefine::U_ASSET_P_G_PLUGIN_INFO_TABLE);
        CProductInfoTable::Create(KCDefine::U_ASSET_P_G_PRODUCT_INFO_TABLE);
        CProjInfoTable::Create(KCDefine::U_ASSET_P_G_PROJ_INFO_TABLE);
        CSceneManager::SetIsInit(true);
        // Taps and the back key need an event system, and there is no scene to bring one.
        engine::Object* input = engine::Object::Create("EventSystem");
        input->Add<engine::EventSystem>();
        input->Add<engine::InputModule>();
    }

    // Long enough for any answer that is not late.
    void Settle() { RunFor(1); }

    static engine::Object* Find(std::string_view path) { return engine::scenes::Find(path); }

    // A missing object gives an empty text, but one that exists must have a Text on it or below
    // it.
    static std::string TextOf(std::string_view path) {
        return Find(path) ? Find(path)->GetInChildren<engine::Text>()->GetText() : "";
    }

    // The path is looked up right away, so the object has to be up already.
    void TapAndSettle(std::string_view path) {
        Tap(Find(path));
        Settle();
    }

    // The app dies where it stands, with every singleton, and starts again: on another phone of the same
    // player if one is named.
    void Relaunch(const std::string& phone = "", const std::string& services_dir = "") {
        // Comes first, so that no background work is still running when the singletons it may use
        // are discarded.
        engine::StopBackgroundWork();
        // Walks a copy of the list, since discarding changes the original.
        for (engine::Object* singleton : std::vector(engine::scenes::Persistent()->Roots())) {
            engine::Discard(singleton);
        }
        RunFrames();
        // The phone's name is added to the current data folder, so it lasts over later relaunches.
        // The services folder is kept unless another is named, which lets a second phone reach the
        // same player's data.
        engine::device::Configure({
            .app_id = engine::device::AppId(),
            .data_dir = engine::device::PersistentDataPath() + phone,
            .services_dir = services_dir.empty() ? engine::device::ServicesPath() : services_dir,
            .asset_dirs = {engine::device::AppDataPath()},
            .open_url = {},
        });
        // Built after the new folders are set, so that the services start from those.
        engine::InstallServices(local::MakeServices());
    }
};

}  // namespace test
