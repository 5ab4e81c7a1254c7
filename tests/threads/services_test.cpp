// The services and the callback queue as the desktop runs them: on the real clock, with real threads. This
// program is small so that it can be built for the thread sanitizer alone.
#include <thread>

#include <gtest/gtest.h>

#include "framework/core/scene_manager.h"
#include "framework/native/app_msg_sender.h"
#include "framework/services/ads_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/purchase_manager.h"
#include "platform/base/threads.h"
#include "platform/host/device.h"
#include "platform/host/runtime.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/button.h"
#include "support/paths.h"

namespace {

using namespace std::chrono_literals;

// Members are destroyed in reverse order: the runtime goes first, while the folder and the counter
// that a late callback would touch still exist.
class RealThreads : public testing::Test {
protected:
    RealThreads() {
        engine::device::Configure({.app_id = "app",
                                   .data_dir = folder_.Path() / "data",
                                   .services_dir = folder_.Path() / "services",
                                   .asset_dirs = {test::BuildDir() / "assets"},
                                   .open_url = {}});
        engine::InstallServices(engine::local::MakeServices());
        CSceneManager::SetIsInit(true);
    }

    // Runs frames as fast as they go, so that the main thread is busy whenever an answer comes.
    bool RunUntil(const std::function<bool()>& done) {
        // A limit, not an expected duration: a condition that is never met ends in a failed
        // assertion instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Each frame is told that a sixtieth of a second has passed, however little real time
            // it took.
            runtime_.Frame(1.0 / 60);
            std::this_thread::yield();
        }
        // Asked once more, since the last frame may have met the condition just as the deadline
        // passed.
        return done();
    }

    // Waits for the object, which may appear some frames after the call that leads to it, then
    // raises the button's event directly, without pointer input.
    void Click(std::string_view path) {
        ASSERT_TRUE(RunUntil([&] { return engine::scenes::Find(path); })) << path;
        engine::scenes::Find(path)->Get<engine::Button>()->Clicked().Raise();
    }

    // Makes a callback that takes any arguments, so that one counter serves the signatures of all
    // the services. The counter is a plain int, which relies on the callbacks running on the main
    // thread; each call checks that.
    auto Count() {
        return [this](auto&&...) {
            EXPECT_TRUE(engine::IsMainThread());
            ++answers_;
        };
    }

    int answers_ = 0;
    test::TempDir folder_;
    engine::Runtime runtime_;
};

TEST_F(RealThreads, EveryServiceAnswersOnTheMainThread) {
    const std::string coins = "com.pipeloom.game.coins_a";
    auto& store = CPurchaseManager::Inst();
    auto& social = CFacebookManager::Inst();
    auto& cloud = CFirebaseManager::Inst();
    auto& ads = CAdsManager::Inst();

    store.Init({{{coins}}}, {Count()});
    social.Init({Count()});
    cloud.Init({}, {Count()});
    ads.Init({EAdsType::IRON_SRC, EBannerAdsPos::DOWN, {"key", {{CAdsManager::KEY_REWARD_ADS_ID, "id"}}}},
             {});
    CAppMsgSender::Inst().SendGetDeviceIDMsg(Count());
    // The four answers are those of the store, social and cloud Init calls and the device ID. The
    // ads get no callback, so their readiness is polled.
    ASSERT_TRUE(RunUntil([&] { return answers_ == 4 && ads.IsLoadRewardAds(EAdsType::IRON_SRC); }));

    ads.LoadBannerAds(EAdsType::IRON_SRC);
    ads.ShowRewardAds(EAdsType::IRON_SRC, {}, Count());
    Click("AdSheet/CloseBtn");
    store.PurchaseProduct(coins, [&](auto*, auto&, bool) { store.ConfirmPurchase(coins, Count()); });
    Click("StoreSheet/BuyBtn");
    social.Login({}, [&](auto*, bool) { cloud.LoginWithFacebook(social.AccessToken(), Count()); });
    Click("LoginSheet/AllowBtn");
    // Three more answers make 7: the reward ad, the confirmed purchase and the cloud login, the
    // last two requested from inside other callbacks.
    ASSERT_TRUE(RunUntil([&] { return store.GetProduct(coins) && cloud.IsLogin() && answers_ == 7; }));

    cloud.SendLog("event");
    cloud.SaveDB({"Node"}, "[1]", Count());
    store.RestoreProducts(Count());
    // SaveDB and RestoreProducts bring the count to 9; SendLog has no callback to count.
    ASSERT_TRUE(RunUntil([&] { return answers_ == 9; }));
    EXPECT_EQ(engine::local::GetCloudNode("Node"), "[1]");
    EXPECT_EQ(engine::local::CountCharges(), 1);

    // The app quits with answers on their way.
    cloud.LoadDB({"Node"}, Count());
    store.RestoreProducts(Count());
}

TEST_F(RealThreads, TheQueueLosesNoPostAndKeepsEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    CScheduleManager& schedule = CScheduleManager::Inst();
    // One counter for each thread. Declared before the threads, whose jthreads join when
    // destroyed, so the counters outlive the loops that refer to them.
    std::array<int, kThreads> next{};
    std::vector<std::jthread> threads;
    for (int& expected : next) {
        threads.emplace_back([&] {
            for (int post = 0; post < kPosts; ++post) {
                // The number is copied because the loop may move on before the callback runs,
                // while expected refers to this thread's own counter. A lost or swapped post
                // breaks the run 0, 1, 2 and so on.
                schedule.AddCallback("Key", [&, post] {
                    EXPECT_EQ(expected++, post);
                    ++answers_;
                });
            }
        });
    }
    EXPECT_TRUE(RunUntil([&] { return answers_ == kThreads * kPosts; }));
}

}  // namespace
