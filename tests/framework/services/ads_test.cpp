/*
 * Plays ads through the local ad service and checks which answers the caller hears and in what
 * order. The fixture sets up one network and waits, which leaves a reward ad loaded, while a
 * fullscreen ad has to be loaded by the test. Both kinds of show append to the same list, so one
 * comparison covers results and closes together. Tests change the service's condition between
 * steps to make loading or showing fail.
 */
#include "framework/services/ads_manager.h"
#include "framework/services/banner_ads_correctors.h"
#include "framework/services/reward_ads_touch_interactable.h"
#include "framework/ui/touch_widgets.h"
#include "platform/ui/button.h"
#include "services_fixture.h"

namespace test {
namespace {

constexpr EAdsType kNetwork = EAdsType::IRON_SRC;

class Ads : public ServicesTest {
protected:
    Ads() {
        Manager().Init({kNetwork,
                        EBannerAdsPos::DOWN,
                        {"key",
                         {{CAdsManager::KEY_BANNER_ADS_ID, "banner"},
                          {CAdsManager::KEY_REWARD_ADS_ID, "reward"},
                          {CAdsManager::KEY_FULLSCREEN_ADS_ID, "fullscreen"}}}},
                       {});
        Settle();
    }

    static CAdsManager& Manager() { return CAdsManager::Inst(); }

    // One show can add two entries: the result, as "Reward 1" (item id and value) or "failed", and
    // then "closed".
    void ShowRewarded() {
        Manager().ShowRewardAds(
            kNetwork,
            [this](auto*, const STAdsRewardItemInfo& item, bool success) {
                heard_.push_back(success ? item.m_oID + " " + item.m_oVal : "failed");
            },
            [this](auto*) { heard_.push_back("closed"); });
    }

    void ShowFullscreen() {
        Manager().ShowFullscreenAds(
            kNetwork, [this](auto*, bool shown) { heard_.push_back(shown ? "shown" : "failed"); },
            [this](auto*) { heard_.push_back("closed"); });
    }

    std::vector<std::string> heard_;
};

TEST_F(Ads, OnlyAnAdWatchedForThreeSecondsRewardsAndThatBeforeItCloses) {
    // The game clock stands still here, so the ad's three seconds have to be counted in time that
    // the scale does not touch.
    engine::clock::SetScale(0);
    // 2.9 seconds gives only "closed"; 3.0 gives "Reward 1" and then "closed", three entries in
    // all.
    for (const double seconds : {2.9, 3.0}) {
        ShowRewarded();
        RunFor(seconds);
        TapAndSettle("AdSheet/CloseBtn");
    }
    EXPECT_THAT(heard_, ElementsAre("closed", "Reward 1", "closed"));
}

TEST_F(Ads, ARewardAfterTheCloseReachesNobody) {
    ShowRewarded();
    // Calls the manager's own event handlers in the wrong order. The close ends the show, so the
    // reward that follows finds no listener and "closed" stays the only entry.
    Manager().OnRewardedClosed();
    Manager().OnRewarded(std::nullopt);
    Settle();
    EXPECT_THAT(heard_, ElementsAre("closed"));
}

TEST_F(Ads, WithoutAnAdTheAnswerComesAtOnceAndNothingCloses) {
    // Three reasons for having no ad: the fullscreen one was never loaded, reward ads are switched
    // off, and the service refuses.
    ShowFullscreen();
    Manager().SetIsEnableRewardAds(false);
    ShowRewarded();
    Manager().SetIsEnableRewardAds(true);
    EXPECT_FALSE(Manager().IsLoadRewardAds(EAdsType::ADMOB));
    local::SetCondition(Service::kAds, {Health::kRefuses});
    ShowRewarded();
    // Counted before any frame runs, which proves that the answers came inside the calls. The list
    // is the same after settling, so no "closed" follows a "failed".
    EXPECT_EQ(heard_.size(), 3u);
    Settle();
    EXPECT_THAT(heard_, ElementsAre("failed", "failed", "failed"));
}

TEST_F(Ads, AnAdThatFailsToShowIsReportedClosedAndComesBackWithTheNetwork) {
    Manager().LoadFullscreenAds(kNetwork);
    Settle();
    // The ads were loaded while the service worked, so it is the showing that fails. The
    // fullscreen caller hears "shown" and "closed", the reward caller only "closed".
    local::SetCondition(Service::kAds, {Health::kFails});
    ShowFullscreen();
    ShowRewarded();
    Settle();
    EXPECT_THAT(heard_, ElementsAre("shown", "closed", "closed"));
    EXPECT_FALSE(Find("AdSheet"));
    EXPECT_FALSE(Manager().IsLoadFullscreenAds(kNetwork) || Manager().IsLoadRewardAds(kNetwork));

    local::SetCondition(Service::kAds, {});
    // Nobody asks for a load here: the manager has to try again by itself once the service works.
    RunFor(5.5);
    EXPECT_TRUE(Manager().IsLoadRewardAds(kNetwork));
    ShowFullscreen();
    PressBackKey();
    Settle();
    EXPECT_THAT(heard_, ElementsAre("shown", "closed", "closed", "shown", "closed"));
    // Closing an ad loads the next one without a request.
    EXPECT_TRUE(Manager().IsLoadFullscreenAds(kNetwork));
}

// A sheet that was left behind would cover the game for good.
TEST_F(Ads, AnAdSheetWithoutTheWordsForItsTextsIsClosedAtOnceAndLeavesNothing) {
    // Replaces the words with an empty object, so the sheet fails while it is being filled in.
    AddAsset("Settings/ServiceWords.json", "{}");
    Manager().LoadFullscreenAds(kNetwork);
    Settle();
    ShowFullscreen();
    Settle();
    EXPECT_THAT(heard_, ElementsAre("shown", "closed"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Settings/ServiceWords.json: there is no English text for adTitle"));
    EXPECT_FALSE(Find("AdSheet"));
}

TEST_F(Ads, ABannerIsRetriedShowsItselfAndTheCorrectorsFollowIt) {
    engine::Object* panel = Build(R"({"rect": {"position": [5, 10], "size": [300, 400]}})");
    panel->Add<CBannerAdsPosCorrector>();
    panel->Add<CBannerAdsSizeCorrector>();
    local::SetCondition(Service::kAds, {Health::kFails});
    Manager().LoadBannerAds(kNetwork);
    Settle();
    local::SetCondition(Service::kAds, {});
    // With the second spent settling, this is 3.5 seconds after the load that failed and still too
    // early for the retry. At 5 seconds the banner is up, without another call to load it.
    RunFor(2.5);
    EXPECT_FALSE(Find("AdBanner"));

    RunFor(1.5);
    ASSERT_TRUE(Find("AdBanner"));
    EXPECT_EQ(Find("AdBanner")->GetRect()->Size(), engine::Vec2(640, 100));
    // The banner is 100 high and lies at the bottom, so the panel moves up from 10 to 110 and
    // shrinks from 400 to 300.
    EXPECT_EQ(panel->GetRect()->AnchoredPosition(), engine::Vec2(5, 110));
    EXPECT_EQ(panel->GetRect()->Size(), engine::Vec2(300, 300));

    // The correctors must go back to the first values and not subtract from the corrected ones.
    Manager().CloseBannerAds(kNetwork, true);
    RunFrames();
    EXPECT_FALSE(Find("AdBanner"));
    EXPECT_EQ(panel->GetRect()->AnchoredPosition(), engine::Vec2(5, 10));
    EXPECT_EQ(panel->GetRect()->Size(), engine::Vec2(300, 400));
}

TEST_F(Ads, TheRewardButtonFollowsTheAdWithinHalfASecond) {
    engine::Object* button = Build(R"({"rect": {}, "components": {"Image": {}, "Button": {}}})");
    button->Add<CTouchInteractable>();
    button->Add<CRewardAdsTouchInteractable>()->SetAdsType(kNetwork);
    for (const Health health : {Health::kRefuses, Health::kWorks}) {
        local::SetCondition(Service::kAds, {health});
        // Just over the half second within which the button has to notice the change, first to off
        // and then back to on.
        RunFor(0.55);
        EXPECT_EQ(button->Get<engine::Button>()->IsInteractable(), health == Health::kWorks);
    }
}

}  // namespace
}  // namespace test
