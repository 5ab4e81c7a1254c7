// A copy from the cloud replaces the player's progress only when this game could have written it.
#include "game/screens/helpers/cloud_copy.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/define/file_paths.h"
#include "foundation/serialization/conversions.h"
#include "foundation/serialization/files.h"
#include "foundation/serialization/record_files.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/define/file_paths.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/boot/data_steps.h"
#include "platform/base/log.h"
#include "platform/storage/disk.h"
#include "support/app/scene_test.h"
#include "support/faulty_disk.h"

namespace {

class CloudCopyTest : public test::SceneTest {
protected:
    CloudCopyTest() {
        Func::CreateGameData();
        Func::LoadGameData();
        CUserInfoStorage::Inst().AddNumCoins(77);
        CGameInfoStorage::Inst().AddClearInfo(Factory::MakeClearInfo(0, 0, 0));
        CUserInfoStorage::Inst().SaveUserInfo();
        CGameInfoStorage::Inst().SaveGameInfo();
        CCommonUserInfoStorage::Inst().SaveUserInfo();
    }

    // The copy that the game writes now, with one member's text replaced.
    static std::string CopyWith(const char* key, const std::string& text) {
        auto copy = nlohmann::json::parse(Func::MakeCloudCopy());
        copy[key] = text;
        return copy.dump();
    }

    static std::string UserInfoOf(int coins, int sale_coins, int items) {
        CUserInfo info;
        info.SetNumCoins(coins);
        info.SetNumSaleCoins(sale_coins);
        info.m_oNumItemsDict["GOODS_COINS"] = items;
        return CExtension::ExToMsgPackJSONStr(info);
    }

    static std::vector<std::optional<std::string>> Saves() {
        return {CFunc::ReadBytes(KDefine::G_DATA_P_USER_INFO()),
                CFunc::ReadBytes(KDefine::G_DATA_P_GAME_INFO()),
                CFunc::ReadBytes(KCDefine::U_DATA_P_COMMON_USER_INFO())};
    }
};

TEST_F(CloudCopyTest, ACopyThatTheGameCouldNotHaveWrittenChangesNothing) {
    const struct {
        std::string copy;
        const char* reason;
    } cases[] = {
        {CopyWith("UserInfo", UserInfoOf(std::numeric_limits<int>::min(), 0, 0)),
         "UserInfo holds -2147483648 of NumCoins"},
        {CopyWith("UserInfo", UserInfoOf(0, -1, 0)), "UserInfo holds -1 of NumSaleCoins"},
        {CopyWith("UserInfo", UserInfoOf(0, 0, -5)), "UserInfo holds -5 of GOODS_COINS"},
        {R"({"UserInfo":"[]","GameInfo":"kA==","CommonUserInfo":"[]"})", "UserInfo lacks the dictionaries"},
        {CopyWith("UserInfo", "[{},{}]"), "UserInfo lacks the dictionaries"},
        {CopyWith("GameInfo", "kA=="), "GameInfo lacks the dictionaries"},
        {CopyWith("CommonUserInfo", "[]"), "CommonUserInfo lacks the dictionaries"},
    };
    const auto saves = Saves();
    for (const auto& [copy, reason] : cases) {
        std::vector<std::string> logged;
        const engine::ListenerId listener =
            engine::LogEvent().Add([&](const std::string& message, const std::string&, engine::LogType) {
                logged.push_back(message);
            });
        EXPECT_FALSE(Func::ApplyCloudCopy(Func::CCloudCopy(copy), "player")) << copy;
        engine::LogEvent().Remove(listener);
        EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr(reason))) << copy;
        EXPECT_EQ(CUserInfoStorage::Inst().UserInfo().NumCoins(), 77) << copy;
        EXPECT_EQ(Saves(), saves) << copy;
    }
}

// An early progress record held only its dictionaries, and a player may own nothing at all.
TEST_F(CloudCopyTest, ACopyOfAnEarlierBuildOrOfNothingOwnedIsTaken) {
    const std::string cases[] = {
        CopyWith("GameInfo", "k4CAgA=="),
        CopyWith("UserInfo", UserInfoOf(0, 0, 0)),
    };
    for (const std::string& copy : cases) {
        EXPECT_TRUE(Func::ApplyCloudCopy(Func::CCloudCopy(copy), "player")) << copy;
    }
    EXPECT_EQ(CUserInfoStorage::Inst().UserInfo().NumCoins(), 0);
}

// Failed at any operation of its save, a copy is taken whole or not at all, in memory as on the disk.
TEST_F(CloudCopyTest, ACopyThatCannotBeSavedChangesNothing) {
    auto copy = nlohmann::json::parse(Func::MakeCloudCopy());
    copy["UserInfo"] = UserInfoOf(777, 0, 0);
    copy["GameInfo"] = "k4CAgA==";
    const auto saves = Saves();
    int operations = 0;
    bool is_taken = false;
    // Until a save has fewer than n operations, and so no failure.
    for (int n = 1; !is_taken; ++n) {
        SCOPED_TRACE(n);
        operations = 0;
        engine::SetDisk(
            std::make_unique<test::FaultyDisk>([&](std::string_view) { return ++operations == n; }, EIO));
        is_taken = Func::ApplyCloudCopy(Func::CCloudCopy(copy.dump()), "player");
        engine::SetDisk(nullptr);
        if (!is_taken) {
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The game cannot be saved.")));
            EXPECT_EQ(CUserInfoStorage::Inst().UserInfo().NumCoins(), 77);
            EXPECT_EQ(CGameInfoStorage::Inst().GameInfo().m_oClearInfoDict.size(), 1);
            EXPECT_EQ(Saves(), saves);
        }
    }
    EXPECT_EQ(CUserInfoStorage::Inst().LoadUserInfo().NumCoins(), 777);
    EXPECT_EQ(CGameInfoStorage::Inst().LoadGameInfo().m_oClearInfoDict.size(), 0);
}

// The claims on posted gifts belong to the phone that made them: another phone's claims in the copy would
// grant this one what that one claimed, and dropping this one's would lose what it has claimed. That holds
// for the claims of further accounts too, also when this phone has none.
TEST_F(CloudCopyTest, ACopyLeavesThisPhonesClaimsOnPostedGifts) {
    const std::string mine =
        R"({"Claimant":"mine","Tag":"1","Items":[{"m_oNumItems":"5","m_oItemKinds":"0"}]})";
    for (const char* my_further : {R"([{"Tag":"3","Items":[],"Account":"b"}])", ""}) {
        CUserInfoStorage::Inst().UserInfo().SetPostItemsClaim(mine);
        CUserInfoStorage::Inst().UserInfo().SetFurtherPostItemsClaims(my_further);
        CUserInfo theirs;
        theirs.SetNumCoins(500);
        theirs.SetPostItemsClaim(R"({"Claimant":"theirs","Tag":"2","Items":[]})");
        theirs.SetFurtherPostItemsClaims(R"([{"Tag":"4","Items":[],"Account":"c"}])");
        EXPECT_TRUE(Func::ApplyCloudCopy(
            Func::CCloudCopy(CopyWith("UserInfo", CExtension::ExToMsgPackJSONStr(theirs))), "player"));
        for (const CUserInfo& info : {CFunc::ReadMsgPackObj<CUserInfo>(KDefine::G_DATA_P_USER_INFO()),
                                      CUserInfoStorage::Inst().UserInfo()}) {
            EXPECT_EQ(info.NumCoins(), 500);
            EXPECT_EQ(info.PostItemsClaim(), mine);
            EXPECT_EQ(info.FurtherPostItemsClaims(), my_further);
        }
    }
}

}  // namespace
