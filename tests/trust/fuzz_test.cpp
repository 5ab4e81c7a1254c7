// Every reader of outside bytes answers with a sound value or an engine::Error. The long forms add up to a
// million inputs.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/record_files.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_game_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/res_manager.h"
#include "framework/data/tables/str_table.h"
#include "framework/data/tables/val_table.h"
#include "framework/native/device_msg_receiver.h"
#include "game/core/board/engine.h"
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
#include "game/screens/boot/data_steps.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/store/post_items_claim.h"
#include "platform/storage/disk.h"
#include "support/app/scene_test.h"
#include "trust/mutator.h"

namespace trust {
namespace {

using Spoil = std::function<std::string(const std::string& sound, Dice&)>;
using Reader = std::function<void(const std::string&)>;

// FeedResource registers each input as "Fuzzed.txt", while the loaders are handed the bare name.
// The same bare name is what their errors are searched for.
constexpr const char* kResource = "Fuzzed";

// Reports success without flushing, so the saves made while thousands of inputs are read do not
// wait for the device. Whatever else a disk does is left to the base.
struct UnflushedDisk final : engine::Disk {
    int Sync(int) override { return 0; }
};

// The first rows of each section: a short input is spoilt where it matters more often.
std::string FirstRows(const std::string& table) {
    // The ordered form keeps the sections, and the members of each row, in the order of the table
    // when they are dumped again.
    auto sections = nlohmann::ordered_json::parse(CFunc::ReadStrFromRes(table));
    for (auto& rows : sections) {
        if (rows.is_array() && rows.size() > 2) {
            rows.erase(rows.begin() + 2, rows.end());
        }
    }
    return sections.dump();
}

// Cuts at the last line break at or before offset 400, so no row is left in half: with breaks at
// 380 and 410, the first 380 characters stay. If there is no break that early, rfind gives npos
// and the whole text is returned.
std::string FirstLines(const std::string& table) {
    const std::string text = CFunc::ReadStrFromRes(table);
    return text.substr(0, text.rfind('\n', 400));
}

// Feed runs the loop, and FeedResource and FeedSave wrap it for tables and for saved records. A
// test supplies a sound input, a way to spoil it and a reader, which returns when it accepts an
// input and throws engine::Error when it refuses one.
class Fuzz : public test::SceneTest {
protected:
    Fuzz() {
        engine::SetDisk(std::make_unique<UnflushedDisk>());
        CPluginInfoTable::Create(KCDefine::U_ASSET_P_G_PLUGIN_INFO_TABLE);
        Func::CreateGameData();
        Func::LoadGameData();
        // The saves that the tests spoil are made from these records, so they are given some
        // content first. With empty ones, there would be few bytes to damage.
        user_.AddNumCoins(120);
        user_.AddNumItems(EItemKinds::GOODS_COINS, 3);
        for (int level = 0; level < 2; ++level) {
            game_.AddClearInfo(Factory::MakeClearInfo(level, 0, 0));
            game_.GetClearInfo(level, 0, 0)->SetNumStars(3);
            game_.AddUnlockLevel(level, 0, 0);
        }
        CCommonUserInfoStorage::Inst().AddRestoreProductID("product");
    }

    void Feed(const char* name, int long_form, const std::string& sound, const Spoil& spoil,
              const Reader& read) {
        // Outside the try, because the sound input has to be accepted: a refusal here ends the
        // test instead of being counted.
        read(sound);
        int inputs = 0;
        // The short form is a hundredth of the long one: 80'000 gives 800 inputs.
        const int wanted = Rounds(long_form / 100, long_form);
        int refused = 0;
        // Stops at the first failure, so the input that is printed is the one that caused it. A
        // failed expectation on the sound input means that no spoilt one is tried.
        for (; inputs < wanted && !HasFailure(); ++inputs) {
            // Each input is spoilt afresh from the sound one, so damage does not pile up from
            // round to round.
            const std::string input = spoil(sound, dice_);
            try {
                read(input);
            } catch (const engine::Error&) {
                // A refusal is a valid answer. It is counted to show how many of the inputs got
                // past the reader.
                ++refused;
            } catch (const std::exception& error) {
                ADD_FAILURE() << "not a clear error: " << error.what();
            }
            // A reader may leave no logged error behind. One that is expected to log has to take
            // its errors itself before it returns, as PostedItems does.
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            // Expectations that fail inside the reader do not say which input they were on, so
            // this one adds it, with unprintable bytes escaped.
            EXPECT_FALSE(HasFailure())
                << name << ", input " << inputs << ": " << testing::PrintToString(input);
        }
        Figure("inputs", inputs);
        Figure(std::string("inputs: ") + name, inputs);
        Figure("inputs refused", refused);
    }

    // `load` reads kResource, and has to name it in its error.
    void FeedResource(const char* name, int long_form, const std::string& sound, const Spoil& spoil,
                      const std::function<void()>& load) {
        Feed(name, long_form, sound, spoil, [&](const std::string& input) {
            AddAsset(std::string(kResource) + ".txt", input);
            try {
                load();
            } catch (const engine::Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(kResource));
                // Thrown on, so that Feed counts the refusal.
                throw;
            }
        });
    }

    // What was read can be used, and what is then saved can be read.
    template <class Record>
    void FeedSave(
        const char* name, int long_form, Record& record, const std::function<void()>& use = [] {}) {
        // Taken from the record as it stands at the call, so a test has to fill the record before.
        const std::string sound = CExtension::ExToMsgPackBase64Str(record);
        Feed(name, long_form, sound, SpoilBase64, [&](const std::string& input) {
            // When the input is refused, the assignment does not happen, and the record keeps what
            // the input before left in it.
            record = CExtension::ExMsgPackBase64StrToObj<Record>(input);
            use();
            const std::string saved = CExtension::ExToMsgPackBase64Str(record);
            // Even an engine::Error is a failure here. Without the expectation, Feed would take it
            // for a refusal of the input.
            EXPECT_NO_THROW(record = CExtension::ExMsgPackBase64StrToObj<Record>(saved));
        });
    }

    CUserInfoStorage& user_ = CUserInfoStorage::Inst();
    CGameInfoStorage& game_ = CGameInfoStorage::Inst();
    // All the feeds of a test draw from the same dice, so the inputs of a later one depend on how
    // much the earlier ones drew.
    Dice dice_{Seed()};
};

TEST_F(Fuzz, SavesOfTheGame) {
    FeedSave("GameInfo", 80'000, game_.GameInfo(), [&] {
        EXPECT_GE(game_.TotalNumStars(), 0);
        EXPECT_GE(game_.GetNumStageStars(0, 0), 0);
        // The results of these two do not matter, only that they cope with whatever record was
        // accepted.
        game_.IsEnableGetDailyReward();
        game_.SetupNextDailyRewardID();
    });
    FeedSave("UserInfo", 70'000, user_.UserInfo(), [&] {
        // A spoilt balance may be smaller than what is spent: 30 less 50 must not leave -20.
        user_.AddNumCoins(-50);
        EXPECT_GE(user_.UserInfo().NumCoins(), 0);
    });
    CAppInfoStorage& app = CAppInfoStorage::Inst();
    // Before FeedSave takes the sound bytes, so that they hold a count to spoil.
    app.AddRewardAdsWatchTimes(1);
    FeedSave("AppInfo", 50'000, app.AppInfo(), [&] { app.AddRewardAdsWatchTimes(1); });
}

TEST_F(Fuzz, SavesOfTheFramework) {
    CCommonAppInfoStorage& app = CCommonAppInfoStorage::Inst();
    FeedSave("CommonAppInfo", 50'000, app.AppInfo(), [&] {
        app.AddAppRunningTimes(1);
        app.AppInfo().PSTInstallTime();
        engine::NameOf(app.AppInfo().Language());
    });
    FeedSave("CommonUserInfo", 50'000, CCommonUserInfoStorage::Inst().UserInfo());
    FeedSave("CommonGameInfo", 50'000, CCommonGameInfoStorage::Inst().GameInfo());
    std::vector<std::string> product_ids{"one", "two"};
    FeedSave("PurchaseProductIDs", 50'000, product_ids);
}

// A level that the board accepts can be played.
TEST_F(Fuzz, Levels) {
    CResManager::Inst().LoadSpriteAtlas("SpriteAtlases/Global/G_SpriteAtlas_02");
    // Plain MessagePack without the Base64 of the saves, which is why SpoilMsgPack goes with it.
    const std::string sound = CExtension::ExToMsgPackBytes(CLevelInfoTable::Inst().LoadLevelInfo(0, 0, 0));
    engine::Handle<engine::Object> root;
    Feed("level", 30'000, sound, SpoilMsgPack, [&](const std::string& input) {
        // Read before the old board is destroyed: a refused level throws here and leaves that
        // board standing until the next accepted one.
        const auto level = CExtension::ExMsgPackBytesToObj<std::shared_ptr<CLevelInfo>>(input);
        engine::Destroy(root);
        RunFrames();
        root = engine::Object::Create("BlockObjs");
        auto* board = root->Add<Pipeloom::CEngine>();
        board->Init({level, nullptr, root});
        // The bound comes from the board, and so from a level that may be spoilt. At 0 or below,
        // no hint is shown.
        for (int i = 0; i < board->BestTimes(); ++i) {
            board->ShowHint();
        }
        board->UpdateProgressState();
        EXPECT_TRUE(board->Progress() >= 0 && board->Progress() <= 100) << board->Progress();
        board->Cancel();
    });
}

TEST_F(Fuzz, JsonTables) {
    FeedResource("level index", 40'000, "[0,1,2,10000,10001,10000000]", SpoilJson,
                 [] { CLevelInfoTable::Inst().LoadLevelInfos(kResource); });
    FeedResource("episodes", 30'000, FirstRows(KCDefine::U_TABLE_P_G_EPISODE_INFO), SpoilJson,
                 [] { CEpisodeInfoTable::Inst().LoadEpisodeInfos(kResource); });
    FeedResource("sale items", 30'000, FirstRows(KCDefine::U_TABLE_P_G_SALE_ITEM_INFO), SpoilJson,
                 [] { CSaleItemInfoTable::Inst().LoadSaleItemInfos(kResource); });
    FeedResource("products", 30'000, FirstRows(KCDefine::U_TABLE_P_G_SALE_PRODUCT_INFO), SpoilJson,
                 [] { CSaleProductInfoTable::Inst().LoadSaleProductInfos(kResource); });
    FeedResource("rewards", 30'000, FirstRows(KCDefine::U_TABLE_P_G_REWARD_INFO), SpoilJson,
                 [] { CRewardInfoTable::Inst().LoadRewardInfos(kResource); });
    // Numbers are written both bare and as strings here, so the spoiling reaches both forms.
    FeedResource("missions", 20'000,
                 R"({"Free":[{"Name":"A","MissionKinds":0,"RewardKinds":"0","Replace":1}]})", SpoilJson,
                 [] { CMissionInfoTable::Inst().LoadMissionInfos(kResource); });
    FeedResource("tutorials", 20'000, R"({"Play":[{"TutorialKinds":0,"NextTutorialKinds":"1","Replace":1}]})",
                 SpoilJson, [] { CTutorialInfoTable::Inst().LoadTutorialInfos(kResource); });
}

TEST_F(Fuzz, CsvTables) {
    // The rows are spoilt as plain bytes, so separators and line breaks can be hit as well as the
    // texts.
    FeedResource("strings", 60'000, FirstLines(KCDefine::U_TABLE_P_G_KOREAN_COMMON_STR), SpoilBytes,
                 [] { CStrTable::Inst().LoadStrsFromRes(kResource); });
    FeedResource("values", 60'000, FirstLines(KCDefine::U_TABLE_P_G_COMMON_VAL), SpoilBytes,
                 [] { CValTable::Inst().LoadValsFromRes(kResource); });
}

std::string SpoilCloudCopy(const std::string& sound, Dice& dice) {
    // One time in four the outer JSON is spoilt. Otherwise it stays whole and a single member is
    // damaged in its own format, so that the damage gets past the outer parser to the readers of
    // the records.
    if (dice.OneIn(4)) {
        return SpoilJson(sound, dice);
    }
    auto copy = nlohmann::json::parse(sound);
    const auto member = std::next(copy.begin(), dice.Below(copy.size()));
    const std::string text = *member;
    // Beside the records, the copy names the phone that saved it, and when.
    *member = member.key().starts_with("Save") ? SpoilBytes(text, dice)
              : text.starts_with('[')          ? SpoilJson(text, dice)
                                               : SpoilBase64(text, dice);
    // SpoilBytes can leave text that is not UTF-8, on which dump throws by default. With the
    // replace handler, such bytes become the replacement character.
    return copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A copy that is refused changes nothing, and one that is taken owns no coins below 0 and can be sent again.
TEST_F(Fuzz, CloudCopy) {
    // The game's state after the last copy that was taken. Feed reads the sound copy first, which
    // sets it before any refusal is compared with it.
    std::string held;
    Feed("cloud copy", 30'000, Func::MakeCloudCopy(), SpoilCloudCopy, [&](const std::string& input) {
        if (Func::ApplyCloudCopy(Func::CCloudCopy(input), "player")) {
            EXPECT_GE(user_.UserInfo().NumCoins(), 0);
            EXPECT_NO_THROW(held = Func::MakeCloudCopy());
        } else {
            EXPECT_EQ(Func::MakeCloudCopy(), held);
            // Turns the false answer into the error that Feed counts as a refusal.
            throw engine::Error("refused");
        }
    });
}

// What is not claimed goes back as it came, in its order, and what is claimed is granted once it has landed,
// and claimed no more. Each refusal is quoted as valid UTF-8.
TEST_F(Fuzz, PostedItems) {
    const std::string sound =
        R"({"Root":[{"m_oNumItems":"50","m_oItemType":"GOODS","m_oItemKinds":"GOODS_COINS"},)"
        R"({"m_oNumItems":1,"m_oItemKinds":"10020000"},{"m_oNumItems":"1","m_oItemKinds":"0"}]})";
    const auto take_errors = [&] {
        for (const std::string& error : TakeErrors()) {
            // dump is used as the check, since it throws on a string that is not valid UTF-8.
            EXPECT_NO_THROW(nlohmann::json(error).dump()) << "not UTF-8";
            EXPECT_LT(error.size(), 600u);
        }
    };
    Feed("posted items", 80'000, sound, SpoilJson, [&](const std::string& input) {
        const Func::STPostItemsClaim claim = Func::ClaimPostItems(input);
        take_errors();
        // Nothing was claimed. The input may not even be JSON, so it must not be parsed below.
        if (!claim.m_oNodeJSONStr) {
            return;
        }
        const auto posted = nlohmann::ordered_json::parse(input).at("Root");
        const auto kept = nlohmann::ordered_json::parse(*claim.m_oNodeJSONStr).at("Root");
        auto next = posted.begin();
        // Checks that the kept entries are a subsequence of the posted ones. From A, B, C, the
        // kept A, C pass, but C, A fail, as the search for A starts after C. Stepping past each
        // match makes a repeated entry need a match of its own.
        for (const auto& entry : kept) {
            next = std::find(next, posted.end(), entry);
            ASSERT_NE(next, posted.end()) << entry;
            ++next;
        }
        EXPECT_LT(kept.size(), posted.size());
        EXPECT_TRUE(Func::GrantPostItemsClaim(claim.m_oTag));
        EXPECT_GE(user_.UserInfo().NumCoins(), 0);
        // Claiming from what was kept must yield nothing, so the first claim has to have taken all
        // that it could.
        const Func::STPostItemsClaim again = Func::ClaimPostItems(*claim.m_oNodeJSONStr);
        EXPECT_FALSE(again.m_oNodeJSONStr || again.m_bIsGranted);
        take_errors();
    });
}

TEST_F(Fuzz, PluginReplies) {
    Feed("plugin reply", 140'000, R"({"Cmd":"GetDeviceID","Msg":"0123abcd"})", SpoilJson,
         [&](const std::string& input) {
             // Added for each input, so that a reply finds a callback even if an earlier one has
             // used it up.
             CDeviceMsgReceiver::Inst().AddCallback("GetDeviceID", [](const auto&, const auto&) {});
             CDeviceMsgReceiver::Inst().HandleDeviceMsg(input);
             // Work that the reply puts off to a later frame runs here, while its errors still
             // count against this input.
             RunFrames();
         });
}

}  // namespace
}  // namespace trust
