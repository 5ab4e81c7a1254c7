// A fixture that has run the whole boot chain, and stands on the title.
#pragma once

#include <string>

#include "app/start.h"
#include "framework/core/scene_manager.h"
#include "game/screens/helpers/cloud_flows.h"
#include "platform/services/local/accounts.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace test {

class GameTest : public EngineTest {
protected:
    GameTest() {
        app::Start(KCDefine::B_SCENE_N_INIT);
        for (int i = 0; i < 30 && CSceneManager::RootSceneName() != KCDefine::B_SCENE_N_TITLE; ++i) {
            RunFor(1);
        }
    }

    // Taps it, and lets what follows come to rest.
    void Press(const std::string& path) {
        Tap(Find(path));
        RunFor(1);
    }

    // Signs out, and in again as that player.
    void SignInAs(const std::string& player) {
        Func::FirebaseLogout([](CFirebaseManager*) {});
        RunFor(1);
        engine::local::SetAccount(player);
        Func::FirebaseLogin([](CFirebaseManager*, bool) {});
        RunFor(1);
        Press("LoginSheet/AllowBtn");
        ASSERT_EQ(CFirebaseManager::Inst().UserID(), player);
    }

    static engine::Object* Find(const std::string& path) { return engine::scenes::Find(path); }
    static std::string TextOf(const std::string& path) { return Find(path)->Get<engine::Text>()->GetText(); }
};

}  // namespace test
