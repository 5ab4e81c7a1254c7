/*
 * Exercises the three stores of player records: app, user and game. Each test changes them in
 * memory through their Add and Set methods, and may then save, load or reset them to see which of
 * the two sides, memory or file, wins. Times are set relative to CAccess::Now() and level counts
 * come from a small index asset, so the limits can be hit exactly. A store's load replaces what is
 * in memory, which is why a test that wants to keep a change has to save first.
 */
#include <gmock/gmock.h>

#include "foundation/serialization/record_files.h"
#include "framework/data/tables/val_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/app_info_storage.h"
#include "game/core/records/define/file_paths.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/player_records.h"
#include "game/core/records/user_info_storage.h"
#include "platform/storage/disk.h"
#include "platform/storage/files.h"
#include "platform/storage/files_together.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storages : public test::EngineTest {
protected:
    // Adds a clear with one star unless told otherwise. Tests with several clears pass different
    // IDs, since the records are keyed by level ID.
    void Clear(int a_nID, int a_nStageID = 0, int a_nChapterID = 0, int a_nNumStars = 1) {
        const auto oClearInfo = Factory::MakeClearInfo(a_nID, a_nStageID, a_nChapterID);
        oClearInfo->SetNumStars(a_nNumStars);
        m_oGame.AddClearInfo(oClearInfo);
    }

    CAppInfoStorage& m_oApp = CAppInfoStorage::Inst();
    CUserInfoStorage& m_oUser = CUserInfoStorage::Inst();
    CGameInfoStorage& m_oGame = CGameInfoStorage::Inst();
};

TEST_F(Storages, AmountsStopAtTheirBoundsAndNeverWrap) {
    constexpr int MAX = std::numeric_limits<int>::max();
    // The steps run on one total. 30 - 50 stops at 0, and MAX - 1 + 500 stops at MAX, where a
    // plain int would overflow; the last step shows that the total can still come down from the
    // bound.
    constexpr std::pair<int, int> STEPS[] = {{30, 30},   {-50, 0},   {MAX - 1, MAX - 1},
                                             {500, MAX}, {MAX, MAX}, {-1, MAX - 1}};
    for (const auto& [nChange, nExpected] : STEPS) {
        m_oUser.AddNumCoins(nChange);
        m_oUser.AddNumItems(EItemKinds::CONSUMABLE_GAME_ITEM_HINT, nChange);
        m_oApp.AddAdsSkipTimes(nChange);
        m_oApp.AddRewardAdsWatchTimes(nChange);
        m_oApp.AddFullscreenAdsWatchTimes(nChange);
        EXPECT_THAT(
            (std::vector{
                m_oUser.UserInfo().NumCoins(), m_oUser.GetNumItems(EItemKinds::CONSUMABLE_GAME_ITEM_HINT),
                m_oUser.UserInfo().m_oNumItemsDict.at("CONSUMABLE_GAME_ITEM_HINT"), m_oApp.AdsSkipTimes(),
                m_oApp.AppInfo().RewardAdsWatchTimes(), m_oApp.AppInfo().FullscreenAdsWatchTimes()}),
            testing::Each(nExpected));
    }
    // These two amounts have no room to grow here, so adding to them leaves 0.
    m_oUser.AddNumSaleCoins(10);
    m_oGame.AddNumAcquireFreeRewards(3);
    EXPECT_EQ(m_oUser.UserInfo().NumSaleCoins(), 0);
    EXPECT_EQ(m_oGame.GameInfo().NumAcquireFreeRewards(), 0);
}

TEST_F(Storages, ALoadBringsBackWhatWasSavedAndAMissingFileChangesNothing) {
    const auto oPlay = [this](int a_nID) {
        m_oApp.AddRewardAdsWatchTimes(1);
        m_oUser.AddNumCoins(1);
        Clear(a_nID);
    };
    const auto oLoad = [this] {
        return std::vector{m_oApp.LoadAppInfo().RewardAdsWatchTimes(), m_oUser.LoadUserInfo().NumCoins(),
                           static_cast<int>(m_oGame.LoadGameInfo().m_oClearInfoDict.size())};
    };
    // With no file on disk yet, the loads keep the 1 in memory. After the save a second play makes
    // it 2, and loading has to bring back the saved 1. Clear gets another ID the second time, or
    // the number of clear records would not grow.
    oPlay(0);
    EXPECT_THAT(oLoad(), testing::Each(1));
    m_oApp.SaveAppInfo();
    m_oUser.SaveUserInfo();
    m_oGame.SaveGameInfo();
    oPlay(1);
    EXPECT_THAT(oLoad(), testing::Each(1));
}

// The player record's file cannot take its place once, when the change of several records is decided: that
// change is finished before the record is saved on its own, and the next start cannot put it back.
TEST_F(Storages, ARecordSavedOnItsOwnAfterAnUnfinishedChangeIsNotPutBack) {
    struct DiskThatCannotPlaceOnce final : engine::Disk {
        int Rename(const std::string& from, const std::string& to) override {
            // The flag is exchanged last, so renames of other files do not use up the one failure.
            if (from.ends_with(".pending") && to.ends_with("/UserInfo.bytes") &&
                std::exchange(fails, false)) {
                errno = EIO;
                return -1;
            }
            return Disk::Rename(from, to);
        }
        bool fails = true;
    };
    const std::string oFolder = engine::FolderOf(KDefine::G_DATA_P_USER_INFO());
    m_oUser.AddNumCoins(5);
    engine::SetDisk(std::make_unique<DiskThatCannotPlaceOnce>());
    // The save counts as done although one file could not take its place: the journal that remains
    // is enough to finish it later.
    EXPECT_TRUE(Func::SavePlayerRecords());
    ASSERT_TRUE(engine::FileExists(oFolder + "Change.journal"));
    m_oUser.AddNumCoins(1);
    EXPECT_TRUE(m_oUser.SaveUserInfo());
    engine::SetDisk(nullptr);

    // Does what the next start would do. Had the journal still held the first change, it would put
    // back 5 coins over the 6 saved since.
    engine::FinishWritesTogether(oFolder);
    EXPECT_EQ(m_oUser.LoadUserInfo().NumCoins(), 6);
}

TEST_F(Storages, ADamagedSaveIsNamedAndCostsNeitherTheRecordNorTheFile) {
    Clear(0);
    const std::string oPath = KDefine::G_DATA_P_GAME_INFO();
    const std::string oBytes = CExtension::ExToMsgPackBytes(m_oGame.GameInfo());
    for (std::size_t nLength = 0; nLength < oBytes.size(); nLength += 37) {
        // The record is cut before it is encoded, so the Base64 is well formed and the fault lies
        // in the record inside. The first length is 0, which shows that an empty file is damage
        // and not the same as a missing one.
        const std::string oText = Packing::ToBase64(oBytes.substr(0, nLength));
        CFunc::WriteStr(oPath, oText);
        EXPECT_THAT([this] { m_oGame.LoadGameInfo(); },
                    ThrowsMessage<engine::Error>(HasSubstr("GameInfo.bytes")));
        EXPECT_THROW(m_oGame.ResetGameInfo(oText), engine::Error);
        EXPECT_EQ(CFunc::ReadStr(oPath), oText);
        // Neither way of reading may touch the record in memory before the whole text has been
        // understood.
        EXPECT_TRUE(m_oGame.IsClearLevel(0, 0, 0));
    }
}

TEST_F(Storages, CloudTextsReplaceTheRecordsAndSaveNothing) {
    Clear(0);
    const std::string oProgress = CExtension::ExToMsgPackBase64Str(m_oGame.GameInfo());
    Clear(1);
    // The text was taken before level 1 was cleared, so one star remains: a reset replaces the
    // record and does not merge. The user's text on the next line is JSON, and is accepted as well
    // as Base64.
    m_oGame.ResetGameInfo(oProgress);
    m_oUser.ResetUserInfo(R"([{"NumCoins": 12}])");
    EXPECT_EQ(m_oGame.TotalNumStars(), 1);
    EXPECT_EQ(m_oUser.UserInfo().NumCoins(), 12);
    EXPECT_FALSE(engine::FileExists(KDefine::G_DATA_P_GAME_INFO()));
    EXPECT_FALSE(engine::FileExists(KDefine::G_DATA_P_USER_INFO()));
}

TEST_F(Storages, InterstitialsWaitForFiveClearsAndForBothDelays) {
    for (int i = 0; i < 4; ++i) {
        Clear(i);
    }
    EXPECT_FALSE(m_oApp.IsEnableShowFullscreenAds());
    Clear(4);
    EXPECT_TRUE(m_oApp.IsEnableShowFullscreenAds());

    // Until now no delay was set, so the five clears were enough. The limits are inclusive: 180 s
    // since the last ad and 120 s since the last reward ad open the gate, while one second less on
    // either side keeps it shut.
    CValTable::Inst().AddFlt("DELAY_ADS", 180);
    CValTable::Inst().AddFlt("DELTA_T_ADS", 120);
    EXPECT_FALSE(m_oApp.IsEnableShowFullscreenAds()) << "the app has only just started";
    for (const auto& [stSinceAd, stSinceReward, bIsOpen] :
         {std::tuple{180s, 120s, true}, {179s, 999s, false}, {999s, 119s, false}}) {
        m_oApp.SetPrevAdsTime(CAccess::Now() - stSinceAd);
        m_oApp.SetPrevRewardAdsTime(CAccess::Now() - stSinceReward);
        EXPECT_EQ(m_oApp.IsEnableShowFullscreenAds(), bIsOpen) << stSinceAd.count();
    }
}

TEST_F(Storages, StarsCountPastAGapAndTheClearedRunDoesNot) {
    AddAsset("Index.json", "[10000000, 10000001, 10000002, 10000003, 10010000]");
    CLevelInfoTable::Inst().LoadLevelInfos("Index");
    EXPECT_EQ(m_oGame.GetNumClearInfos(0, 1), 0);
    Clear(0, 0, 1);
    Clear(1, 0, 1, 0);
    Clear(3, 0, 1);
    Clear(0, 1, 1);
    Clear(9, 0, 1);
    EXPECT_THROW(Clear(0, 0, 1, 5), engine::Error);

    // Levels 0 and 1 form the cleared run, which ends at the missing level 2, although 3 is
    // cleared too. A clear with no stars still counts in it. The stage's stars are 1 + 0 + 1 = 2,
    // and stage 1 brings the chapter to 3.
    EXPECT_EQ(m_oGame.GetNumClearInfos(0, 1), 2);
    EXPECT_EQ(m_oGame.GetNumClearInfos(1, 1), 1);
    EXPECT_EQ(m_oGame.GetNumStageStars(0, 1), 2);
    EXPECT_EQ(m_oGame.GetNumChapterStars(1), 3);
    EXPECT_EQ(m_oGame.TotalNumStars(), 4) << "level 9 is not in the index, and counts only here";
    // The index lists nothing for chapter 0, and asking for its stars is an error, not 0.
    EXPECT_THROW(m_oGame.GetNumChapterStars(0), engine::Error);
}

TEST_F(Storages, UnlocksAndRewardsAreKeptApart) {
    m_oGame.AddUnlockStage(2, 1);
    m_oGame.AddAcquireRewardLevel(3, 2, 1);
    EXPECT_TRUE(m_oGame.IsUnlockStage(2, 1));
    EXPECT_FALSE(m_oGame.IsUnlockStage(2, 0));
    EXPECT_FALSE(m_oGame.IsAcquireRewardStage(2, 1));
    EXPECT_TRUE(m_oGame.IsAcquireRewardLevel(3, 2, 1));
    EXPECT_FALSE(m_oGame.IsUnlockLevel(3, 2, 1));
    // Level 3, stage 2, chapter 1 is stored as one packed ID, in a list that belongs to level
    // rewards alone.
    EXPECT_THAT(m_oGame.GameInfo().m_oAcquireRewardLevelIDList, testing::ElementsAre(10'020'003));
}

TEST_F(Storages, TheDailyRewardIsDueAfterOneDayAndItsStreakEndsAfterTwo) {
    EXPECT_TRUE(m_oGame.IsEnableGetFreeReward() && m_oGame.IsEnableGetDailyReward() &&
                m_oGame.IsEnableResetDailyMission());
    for (const auto& [stAgo, bIsDue, bIsStreak] :
         {std::tuple{23h, false, true}, {24h, true, true}, {47h, true, true}, {48h, true, false}}) {
        m_oGame.GameInfo().SetPrevDailyRewardTime(CAccess::Now() - stAgo);
        EXPECT_EQ(m_oGame.IsEnableGetDailyReward(), bIsDue) << stAgo.count();
        EXPECT_EQ(m_oGame.IsContinueGetDailyReward(), bIsStreak) << stAgo.count();
    }
}

TEST_F(Storages, WithNoDailyRewardsMovingOnChangesNothing) {
    const std::string oBefore = CExtension::ExToMsgPackBytes(m_oGame.GameInfo());
    m_oGame.SetupNextDailyRewardID(true);
    EXPECT_EQ(m_oGame.DailyRewardKinds(), ERewardKinds::NONE);
    // Comparing the packed bytes covers the whole record, not just the reward's ID.
    EXPECT_EQ(CExtension::ExToMsgPackBytes(m_oGame.GameInfo()), oBefore);
}

TEST_F(Storages, ALevelThatFailsToLoadLeavesTheOneInPlay) {
    m_oGame.SetupPlayLevelInfo(3, EPlayMode::NORM, 2, 1);
    // Chapter 99 has no level to load. The mode passed along with it must not stick either, or the
    // old level would be played as a tutorial.
    EXPECT_THROW(m_oGame.SetupPlayLevelInfo(0, EPlayMode::TUTORIAL, 0, 99), engine::Error);
    EXPECT_EQ(m_oGame.PlayLevelInfo()->LevelID(), 10'020'003);
    EXPECT_EQ(m_oGame.PlayMode(), EPlayMode::NORM);
}

}  // namespace
