// The popups that no screen opens yet, each through its factory.
#include <gmock/gmock.h>

#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/popups/focus_popups.h"
#include "game/screens/popups/mission_popups.h"
#include "game/screens/popups/reward_popups.h"
#include "game/screens/popups/sale_coins_popups.h"
#include "platform/base/error.h"
#include "platform/storage/disk.h"
#include "support/app/game_test.h"
#include "support/faulty_disk.h"

namespace {

class PopupsTest : public test::GameTest {
protected:
    PopupsTest() { RunFor(1); }

    // Hands the factory a callback that passes the parameters to the popup's Init, then lets a
    // second run so that the popup can be pressed.
    template <class T, class... TParams>
    void Open(const Func::STPopupFactory<T>& factory, const TParams&... params) {
        factory(CSceneManager::PopupUIs(), [&](T* popup) { popup->Init(params...); });
        RunFor(1);
    }

    // Watches its ad to the end, which offers the reward.
    void WatchTheFreeRewardsAd() {
        Open(Func::ShowFreeRewardPopup);
        Press("FreeRewardPopup/AdsBtn");
        RunFor(3.5);
        Press("AdSheet/CloseBtn");
        RunFor(1);
    }

    // No time is run after the tap, so a caller sees what the tap itself has done.
    void TakeTheFreeReward() {
        WatchTheFreeRewardsAd();
        Press("RewardAcquirePopup/AcquireBtn");
    }

    // This is the live record in memory, not a copy read from the disk.
    static CUserInfo& Wallet() { return CUserInfoStorage::Inst().UserInfo(); }
};

TEST_F(PopupsTest, TheFreeRewardPaysForItsAd) {
    TakeTheFreeReward();
    EXPECT_EQ(Wallet().NumCoins(), 25);
}

// The effect's file is replaced by broken JSON. The 25 coins still arrive, the popup is gone
// without waiting for a flight, and the one error names the file.
TEST_F(PopupsTest, WithoutItsFlightOfCoinsTheRewardIsGivenAndClosesAllTheSame) {
    AddAsset("Prefabs/Global/FX/G_CoinsAcquireFX.json", "{ broken");
    TakeTheFreeReward();
    EXPECT_EQ(Wallet().NumCoins(), 25);
    EXPECT_FALSE(Find("RewardAcquirePopup"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Prefabs/Global/FX/G_CoinsAcquireFX.json")));
}

// The ad's end grants the reward. When that cannot be saved, the tap on Acquire tries again; when that cannot
// either, the reward stays to be taken, and its popup makes way.
TEST_F(PopupsTest, ARewardWhoseGrantCannotBeSavedIsNotGiven) {
    Open(Func::ShowFreeRewardPopup);
    // The failing round must come first: it leaves the reward untaken, so the same open popup can
    // show its ad again, while the second round uses the reward up.
    for (const bool is_disk_back_for_the_tap : {false, true}) {
        SCOPED_TRACE(is_disk_back_for_the_tap);
        Press("FreeRewardPopup/AdsBtn");
        // Only writes fail, as on a full disk. The fault is set before the ad has run out, so it
        // meets the grant made at the ad's end.
        engine::SetDisk(std::make_unique<test::FaultyDisk>(
            [](std::string_view operation) { return operation == "write"; }, ENOSPC));
        RunFor(3.5);
        // The coins that could not be saved are not left in memory either.
        EXPECT_EQ(Wallet().NumCoins(), 0);
        Press("AdSheet/CloseBtn");
        RunFor(1);
        if (is_disk_back_for_the_tap) {
            engine::SetDisk(nullptr);
        }
        Press("RewardAcquirePopup/AcquireBtn");
        // The disk works again before the checks, so the round that kept it failing does not pass
        // the fault on to the next.
        engine::SetDisk(nullptr);
        EXPECT_EQ(Wallet().NumCoins(), is_disk_back_for_the_tap ? 25 : 0);
        EXPECT_EQ(CGameInfoStorage::Inst().IsEnableGetFreeReward(), !is_disk_back_for_the_tap);
        RunFor(2);
        EXPECT_FALSE(Find("RewardAcquirePopup"));
        // Both the ad's end and the tap can fail to save, so a round may leave more than one such
        // error.
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("cannot be saved")));
    }
}

// The popup opened with 10 only shows its state. The wallet starts empty, so the 1800 coins come
// from the purchase alone.
TEST_F(PopupsTest, TheCoinBankSellsItsOwnProduct) {
    Open(Func::ShowSaleCoinsAcquirePopup, CSaleCoinsAcquirePopup::STParams{10});
    EXPECT_TRUE(Find("SaleCoinsAcquirePopup/FullUIs")->IsActive());
    Press("SaleCoinsAcquirePopup/CloseBtn");

    Open(Func::ShowSaleCoinsPopup);
    Press("SaleCoinsPopup/PurchaseBtn");
    Press("StoreSheet/BuyBtn");
    EXPECT_EQ(Wallet().NumCoins(), 1800);
}

// Time stands still while either popup is open, and runs at its normal rate once both are closed.
TEST_F(PopupsTest, TheDailyPopupsHoldTheTimeUntilTheyAreClosed) {
    Open(Func::ShowDailyRewardPopup);
    EXPECT_EQ(engine::clock::Scale(), 0);
    Press("DailyRewardPopup/CloseBtn");
    Open(Func::ShowDailyMissionPopup, CDailyMissionPopup::STParams{});
    EXPECT_EQ(engine::clock::Scale(), 0);
    Press("DailyMissionPopup/CloseBtn");
    EXPECT_FALSE(Find("DailyMissionPopup"));
    EXPECT_EQ(engine::clock::Scale(), 1);
}

// As when it finds its template wanting: it does not open, and the next request finds nothing in its way.
TEST_F(PopupsTest, OneWhoseInitFailsLeavesNothingBehind) {
    // The error thrown during Init must reach the caller, and not be swallowed by the factory.
    EXPECT_THROW(
        Func::ShowDailyRewardPopup(CSceneManager::PopupUIs(),
                                   [](CDailyRewardPopup*) { throw engine::Error("a part is missing"); }),
        engine::Error);
    // Nobody can close a popup that never opened, so the failed opening itself has to let time run
    // again.
    EXPECT_EQ(engine::clock::Scale(), 1);
    RunFor(1);
    EXPECT_FALSE(Find("DailyRewardPopup"));

    Open(Func::ShowDailyRewardPopup);
    Press("DailyRewardPopup/CloseBtn");
    EXPECT_FALSE(Find("DailyRewardPopup"));
    EXPECT_EQ(engine::clock::Scale(), 1);
}

// A lifted object is found under the popup instead of in its old place. The first popup lifts the
// logo, so a press on PlayBtn counts as a touch beside it. The second lifts PlayBtn itself, so the
// press reaches the button and opens LevelUIs.
TEST_F(PopupsTest, AFocusLiftsItsObjectsAndReportsTouchesBesideThem) {
    int touches = 0;
    const CFocusPopup::STCallbackParams callbacks{[&](auto&&...) { ++touches; }, {}, {}};
    Open(Func::ShowFocusPopup, CFocusPopup::STParams{{Find("LogoImg")}}, callbacks);
    EXPECT_TRUE(Find("FocusPopup/LogoImg"));
    Press("PlayBtn");
    EXPECT_EQ(touches, 1);
    // The first popup is closed and given a second to go, so that PlayBtn can be lifted by the
    // next one alone.
    PressBackKey();
    RunFor(1);

    Open(Func::ShowTutorialPopup, CTutorialPopup::STParams{ETutorialKinds::NONE, {{Find("PlayBtn")}}},
         CTutorialPopup::STCallbackParams{callbacks});
    Press("TutorialPopup/PlayBtn");
    // The count is carried over from the first popup: still 1 means that the press on the lifted
    // button was not reported as a touch beside it.
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(Find("LevelUIs")->IsActive());
}

}  // namespace
