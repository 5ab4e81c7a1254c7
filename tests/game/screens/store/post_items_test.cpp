// Items posted to the player in the cloud: each is granted exactly once, on the store page and in the store
// popup alike, and none is lost to an entry that cannot be read, a save that fails or a write that fails.
#include "game/screens/store/post_items.h"

#include <cerrno>
#include <chrono>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/files.h"
#include "foundation/serialization/record_files.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/store/store_popup.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/disk.h"
#include "platform/ui/button.h"
#include "support/app/game_test.h"
#include "support/paths.h"

namespace {

namespace local = engine::local;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* kNode = "PostItemInfos";
constexpr const char* kSeventyCoins = R"({"m_oNumItems":"70","m_oItemKinds":"GOODS_COINS"})";
constexpr const char* kRemoveAds = R"({"m_oNumItems":"1","m_oItemKinds":"NON_CONSUMABLE_REMOVE_ADS"})";

std::string Node(const std::vector<std::string>& entries) {
    return fmt::format(R"({{"Root":[{}]}})", fmt::join(entries, ","));
}

// Replaces none of the saves whose names end as given, nor writes their drafts for a change of several saves,
// as a full disk would not.
struct DiskThatCannotReplace final : engine::Disk {
    explicit DiskThatCannotReplace(std::vector<std::string> names) : names(std::move(names)) {}

    int Rename(const std::string& from, const std::string& to) override {
        for (const std::string& name : names) {
            if (to.ends_with(name) || to.ends_with(name + ".pending")) {
                errno = ENOSPC;
                return -1;
            }
        }
        saves += to.ends_with("/UserInfo.bytes");
        return Disk::Rename(from, to);
    }

    std::vector<std::string> names;
    int saves = 0;
};

class PostedItems : public test::GameTest {
protected:
    enum class Store { kPage, kPopup };

    PostedItems() {
        RunFor(1);
        Func::FirebaseLogin([](CFirebaseManager*, bool) {});
        RunFor(1);
        Press("LoginSheet/AllowBtn");
        Press("ContentsBottomMenuUIs/StoreBtn");
    }

    ~PostedItems() override { engine::SetDisk(nullptr); }

    // Restores, and closes the message, which is the same whatever became of the posted items.
    void Restore(Store store) {
        if (store == Store::kPopup) {
            Func::OpenStore(CSceneManager::PopupUIs(), [] {});
            RunFor(1);
        }
        Press(store == Store::kPage ? "StoreContents/RestoreBtn" : "StorePopup/RestoreBtn");
        RunFor(1);
        EXPECT_EQ(TextOf("AlertPopup/MsgText"), "Your purchases are restored.");
        Press("AlertPopup/OKBtn");
        if (store == Store::kPopup) {
            Press("StorePopup/CloseBtn");
        }
    }

    // Runs until the restore's message shows, and closes it.
    void FinishRestore() {
        for (int i = 0; i < 60 && !Find("AlertPopup/MsgText"); ++i) {
            RunFor(0.1);
        }
        EXPECT_EQ(TextOf("AlertPopup/MsgText"), "Your purchases are restored.");
        Press("AlertPopup/OKBtn");
    }

    // Starts a restore on the page, of a node that the cloud is slow to answer for, and runs until this phone
    // has saved its claim, whose write is then under way.
    void RestoreUntilClaimed(const std::string& node) {
        local::PutCloudNode(kNode, node);
        local::SetCondition(local::Service::kCloud, {.delay = 1});
        Tap(Find("StoreContents/RestoreBtn"));
        for (int i = 0; i < 600 && !HasClaimUnderWay(); ++i) {
            RunFrames(1);
        }
        ASSERT_TRUE(HasClaimUnderWay());
    }

    static bool HasClaimUnderWay() {
        return CUserInfoStorage::Inst().UserInfo().PostItemsClaim().find("\"Tag\"") != std::string::npos;
    }

    // The node's list, as Node() writes it, without the claims beside it.
    static std::string Root() {
        return R"({"Root":)" + nlohmann::ordered_json::parse(local::GetCloudNode(kNode)).at("Root").dump() +
               "}";
    }

    static int Coins() { return CUserInfoStorage::Inst().UserInfo().NumCoins(); }
    static bool IsRemoveAds() { return CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds(); }
    static CUserInfo SavedUserInfo() {
        return CFunc::ReadMsgPackObj<CUserInfo>(KDefine::G_DATA_P_USER_INFO());
    }

    static constexpr Store kStores[] = {Store::kPage, Store::kPopup};
};

TEST_F(PostedItems, AnEntryThatCannotBeReadIsNamedAndStaysInTheCloud) {
    const std::vector<std::string> refused = {
        R"({"m_oNumItems":"1e3","m_oItemKinds":"0"})",
        R"({"m_oNumItems":" 70","m_oItemKinds":"0"})",
        R"({"m_oNumItems":"0x10","m_oItemKinds":"0"})",
        R"({"m_oNumItems":"","m_oItemKinds":"0"})",
        R"({"m_oNumItems":"2147483648","m_oItemKinds":"0"})",
        R"({"m_oNumItems":70.0,"m_oItemKinds":"0"})",
        R"({"m_oItemKinds":"0"})",
        R"({"m_oNumItems":"-5","m_oItemKinds":"0"})",
        R"({"m_oNumItems":"0","m_oItemKinds":"GOODS_COINS"})",
        R"({"m_oNumItems":"-2147483648","m_oItemKinds":"0"})",
        R"({"m_oNumItems":"-5","m_oItemKinds":"NON_CONSUMABLE_REMOVE_ADS"})",
        R"({"m_oNumItems":"5","m_oItemKinds":"goods_coins"})",
        R"({"m_oNumItems":"5","m_oItemKinds":"20000001"})",
        R"({"m_oNumItems":"5","m_oItemKinds":"5"})",
        R"({"m_oNumItems":"5","m_oItemKinds":" 0"})",
        R"("70")",
        R"([{"m_oNumItems":"70","m_oItemKinds":"0"}])",
        R"(null)",
    };
    const std::vector<std::string> granted = {kSeventyCoins, R"({"m_oNumItems":2,"m_oItemKinds":10020000})"};
    std::vector<std::string> posted = {granted[0]};
    posted.insert(posted.end(), refused.begin(), refused.end());
    posted.push_back(granted[1]);

    for (const Store store : kStores) {
        local::PutCloudNode(kNode, Node(posted));
        const int coins = Coins();
        const int hints = CUserInfoStorage::Inst().GetNumItems(EItemKinds::CONSUMABLE_GAME_ITEM_HINT);
        Restore(store);
        EXPECT_EQ(Coins(), coins + 70);
        EXPECT_EQ(CUserInfoStorage::Inst().GetNumItems(EItemKinds::CONSUMABLE_GAME_ITEM_HINT), hints + 2);
        EXPECT_FALSE(IsRemoveAds());
        EXPECT_EQ(Root(), Node(refused));

        // The first ten are quoted, and the rest are counted.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_THAT(errors, SizeIs(11));
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_THAT(errors[i], HasSubstr("The posted item " + refused[i] + " is not granted"));
        }
        EXPECT_EQ(errors[10], "8 more posted items are not granted, and stay in the cloud");
    }
}

TEST_F(PostedItems, ANodeThatCannotBeReadIsNamedAndLeftAsItIs) {
    const struct {
        std::string node;
        std::string quoted;
    } cases[] = {
        {"not JSON", R"(: it is not JSON, or it nests too deep: "not JSON")"},
        {R"([{"m_oNumItems":"70","m_oItemKinds":"0"}])", R"(: it is not an object: "[{\"m_oNumItems\")"},
        {R"({"Root":{"0":{"m_oNumItems":"70","m_oItemKinds":"0"}}})",
         R"(: its Root is not a list: "{\"Root\")"},
        {"{\"Root\":[\xff<size=99>\n",
         R"(: it is not JSON, or it nests too deep: "{\"Root\":[\xff\x3csize=99>\n")"},
        {std::string(100, '[') + std::string(100, ']'), ": it is not JSON, or it nests too deep"},
        {"{\"Root\":\"" + std::string(5000, 'a') + "\"}", "aaaa…\""},
    };
    for (const Store store : kStores) {
        for (const auto& [node, quoted] : cases) {
            local::PutCloudNode(kNode, node);
            const int coins = Coins();
            Restore(store);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(local::GetCloudNode(kNode), node);
            const std::vector<std::string> errors = TakeErrors();
            ASSERT_THAT(errors, SizeIs(1)) << node;
            EXPECT_THAT(errors[0], HasSubstr(quoted));
            EXPECT_LT(errors[0].size(), 400u);
            EXPECT_NO_THROW(nlohmann::json(errors[0]).dump()) << "not UTF-8";
        }
    }
}

// Whichever save fails, nothing is granted, and the gifts wait in the cloud or in the claim.
TEST_F(PostedItems, AGiftThatCannotBeSavedWaitsForTheNextRestore) {
    const std::vector<std::string> failing[] = {
        {"/UserInfo.bytes"}, {"/CommonUserInfo.bytes"}, {"/UserInfo.bytes", "/CommonUserInfo.bytes"}};
    for (const std::vector<std::string>& names : failing) {
        local::PutCloudNode(kNode, Node({kSeventyCoins, kRemoveAds}));
        CCommonUserInfoStorage::Inst().UserInfo().SetIsRemoveAds(false);
        ASSERT_TRUE(CCommonUserInfoStorage::Inst().SaveUserInfo() && CUserInfoStorage::Inst().SaveUserInfo());
        const int coins = Coins();

        engine::SetDisk(std::make_unique<DiskThatCannotReplace>(names));
        Restore(Store::kPage);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be saved")));
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(IsRemoveAds());

        engine::SetDisk(nullptr);
        EXPECT_EQ(SavedUserInfo().NumCoins(), coins);
        for (int restore = 0; restore < 2; ++restore) {
            Restore(Store::kPage);
            EXPECT_EQ(Coins(), coins + 70);
            EXPECT_TRUE(IsRemoveAds());
            EXPECT_TRUE(
                CFunc::ReadMsgPackObj<CCommonUserInfo>(KCDefine::U_DATA_P_COMMON_USER_INFO()).IsRemoveAds());
            EXPECT_EQ(Root(), Node({}));
        }
    }
}

// A write that fails grants nothing, one whose answer is lost grants at once, and one that lands late grants
// once the next restore has seen it land; none grants a gift twice, nor keeps the same gift, posted again,
// from being granted.
TEST_F(PostedItems, AGiftWhoseWriteFailsLosesItsAnswerOrLandsLateIsGrantedOnce) {
    const struct {
        const char* name;
        local::Condition condition;
        int granted;
    } cases[] = {
        {"fails writes", {.fails_writes = true}, 0},
        {"loses answers", {.loses_answers = true}, 70},
        {"holds writes", {.holds_writes = true}, 70},
    };
    for (const Store store : kStores) {
        for (const auto& [name, condition, granted] : cases) {
            local::PutCloudNode(kNode, Node({kSeventyCoins}));
            const int coins = Coins();
            for (int gift = 1; gift <= 2; ++gift) {
                local::SetCondition(local::Service::kCloud, condition);
                Restore(store);
                Restore(store);
                EXPECT_EQ(Coins(), coins + 70 * (gift - 1) + granted) << name;
                local::SetCondition(local::Service::kCloud, {});
                Restore(store);
                EXPECT_EQ(Coins(), coins + 70 * gift) << name;
                EXPECT_EQ(Root(), Node({})) << name;
                local::PostToCloudNode(kNode, kSeventyCoins);
            }
        }
    }
}

// A claim made for one account is not settled by another's node: it waits until its own account is signed in
// again, and holds up that account's gifts alone. The other account's gifts come at once, and a claim of its
// own, held up too, waits beside the first.
TEST_F(PostedItems, AClaimWaitsForItsOwnAccountAndHoldsUpNoOther) {
    const std::string five_hundred = R"({"m_oNumItems":"500","m_oItemKinds":"GOODS_COINS"})";
    const int coins = Coins();
    local::PutCloudNode(kNode, Node({kSeventyCoins}));
    local::SetCondition(local::Service::kCloud, {.holds_writes = true});
    Restore(Store::kPage);
    local::SetCondition(local::Service::kCloud, {});
    ASSERT_TRUE(HasClaimUnderWay());
    const std::string first_claim = SavedUserInfo().PostItemsClaim();

    SignInAs("other");
    local::PutCloudNode(kNode, Node({five_hundred}));
    Restore(Store::kPage);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Root(), Node({}));
    local::PostToCloudNode(kNode, five_hundred);
    local::SetCondition(local::Service::kCloud, {.holds_writes = true});
    Restore(Store::kPage);
    local::SetCondition(local::Service::kCloud, {});
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(SavedUserInfo().PostItemsClaim(), first_claim);

    const struct {
        const char* account;
        int granted;
    } turns[] = {{local::kPlayerId, 570}, {"other", 1070}, {local::kPlayerId, 1070}, {"other", 1070}};
    for (const auto& [account, granted] : turns) {
        SignInAs(account);
        Restore(Store::kPage);
        EXPECT_EQ(Coins(), coins + granted) << account;
        EXPECT_EQ(Root(), Node({})) << account;
    }
    EXPECT_FALSE(HasClaimUnderWay());
    EXPECT_EQ(SavedUserInfo().FurtherPostItemsClaims(), "");
}

// A user record saved by an earlier build, with its one claim under way for the player's account: 70 coins,
// claimed from the node Node({kSeventyCoins}) by the phone 38412ba67f733764 under the tag 34ce084e25c2ec65,
// whose write was held up. It is settled as it was then, also after another account's gift has come between.
TEST_F(PostedItems, AClaimThatAnEarlierBuildSavedIsSettledAsBefore) {
    const std::string landed = R"({"Root":[],"Claims":{"38412ba67f733764":"34ce084e25c2ec65"}})";
    const struct {
        const char* name;
        std::string node;
        int granted;
    } cases[] = {
        {"its write landed", landed, 70},
        {"the node is as it was read, and takes the same write", Node({kSeventyCoins}), 70},
        {"the node moved on without it", Node({}), 0},
    };
    const std::optional<std::string> saved = CFunc::ReadBytes(
        (test::SourceDir() / "tests/game/screens/store/saves/user_info_with_one_claim.bytes").string());
    ASSERT_TRUE(saved);
    for (const bool other_first : {false, true}) {
        for (const auto& [name, node, granted] : cases) {
            CFunc::WriteBytes(KDefine::G_DATA_P_USER_INFO(), *saved);
            const std::string claim = CUserInfoStorage::Inst().LoadUserInfo().PostItemsClaim();
            ASSERT_TRUE(HasClaimUnderWay());
            if (other_first) {
                SignInAs("other");
                local::PutCloudNode(kNode, Node({R"({"m_oNumItems":"500","m_oItemKinds":"GOODS_COINS"})"}));
                Restore(Store::kPage);
                EXPECT_EQ(Coins(), 500) << name;
                // The claim is kept as the earlier build wrote it.
                EXPECT_EQ(SavedUserInfo().PostItemsClaim(), claim) << name;
                SignInAs(local::kPlayerId);
            }
            const int coins = Coins();
            local::PutCloudNode(kNode, node);
            for (int restore = 0; restore < 2; ++restore) {
                Restore(Store::kPage);
                EXPECT_EQ(Coins(), coins + granted) << name;
                EXPECT_EQ(Root(), Node({})) << name;
            }
            EXPECT_FALSE(HasClaimUnderWay()) << name;
        }
    }
}

// A copy of the records saved while a claim's write is under way, started before it or after it: each write
// answers its own caller, once, and the busy screen closes.
TEST_F(PostedItems, ACopySavedWhileAClaimIsUnderWayLeavesEachItsOwnAnswer) {
    const auto start_copy = [](std::vector<bool>& answers) {
        Func::SaveUserInfo(
            [&answers](CFirebaseManager*, bool a_bIsSuccess) { answers.push_back(a_bIsSuccess); });
    };
    for (const bool copy_first : {true, false}) {
        local::PutCloudNode(kNode, Node({kSeventyCoins}));
        const int coins = Coins();
        std::vector<bool> answers;
        if (copy_first) {
            local::SetCondition(local::Service::kCloud, {.delay = 2});
            start_copy(answers);
            local::SetCondition(local::Service::kCloud, {});
            // The busy layer keeps the player from this.
            Find("StoreContents/RestoreBtn")->Get<engine::Button>()->Clicked().Raise();
        } else {
            RestoreUntilClaimed(Node({kSeventyCoins}));
            RunFrames(2);
            start_copy(answers);
        }
        // Until both are answered, the busy layer keeps the message from a tap.
        RunFor(3);
        FinishRestore();
        EXPECT_EQ(answers, std::vector<bool>{true}) << copy_first;
        EXPECT_EQ(Coins(), coins + 70) << copy_first;
        EXPECT_EQ(Root(), Node({})) << copy_first;
        EXPECT_FALSE(CIndicatorManager::Inst().IsShow()) << copy_first;
        local::SetCondition(local::Service::kCloud, {});
    }
}

// Written back, the list leaves the rest of the node as it was, such as the claims of the player's phones.
TEST_F(PostedItems, TheListWrittenBackKeepsTheNodesOtherKeys) {
    local::PutCloudNode(kNode, R"({"Root":[{"m_oNumItems":"70","m_oItemKinds":"0"}],"Claims":{"a":"1"}})");
    std::optional<bool> answer;
    Func::SavePostItemInfos({}, [&](CFirebaseManager*, bool a_bIsSuccess) { answer = a_bIsSuccess; });
    RunFor(1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(local::GetCloudNode(kNode), R"({"Root":[],"Claims":{"a":"1"}})");
}

// A gift posted while the claim's write is under way is not written over: the write does not land, and what
// the node holds then is claimed anew.
TEST_F(PostedItems, AGiftPostedWhileTheWriteIsUnderWayIsGrantedToo) {
    const int coins = Coins();
    RestoreUntilClaimed(Node({kSeventyCoins}));
    local::PostToCloudNode(kNode, R"({"m_oNumItems":"500","m_oItemKinds":"GOODS_COINS"})");
    FinishRestore();
    EXPECT_EQ(Coins(), coins + 570);
    EXPECT_EQ(SavedUserInfo().NumCoins(), coins + 570);
    EXPECT_EQ(Root(), Node({}));
}

// Another phone of the player's claimed the gift between this one's read and its write.
TEST_F(PostedItems, AGiftThatAnotherPhoneClaimedFirstIsNotGrantedHere) {
    const int coins = Coins();
    RestoreUntilClaimed(Node({kSeventyCoins}));
    const std::string claimed = R"({"Root":[],"Claims":{"other":"0123456789abcdef"}})";
    local::PutCloudNode(kNode, claimed);
    FinishRestore();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(HasClaimUnderWay());
    EXPECT_EQ(local::GetCloudNode(kNode), claimed);
}

// An earlier build marked what it had granted and could not take out of the node: that leaves the node now,
// without being granted again, and an identical gift beside it is granted.
TEST_F(PostedItems, AGiftThatAnEarlierBuildMarkedAsGrantedIsNotGrantedAgain) {
    local::PutCloudNode(kNode, Node({kSeventyCoins, kSeventyCoins}));
    CUserInfoStorage::Inst().UserInfo().SetGrantedPostItems(fmt::format("[{}]", kSeventyCoins));
    ASSERT_TRUE(CUserInfoStorage::Inst().SaveUserInfo());
    const int coins = Coins();
    for (int restore = 0; restore < 2; ++restore) {
        Restore(Store::kPage);
        EXPECT_EQ(Coins(), coins + 70);
        EXPECT_EQ(Root(), Node({}));
        EXPECT_EQ(SavedUserInfo().GrantedPostItems(), "");
    }
}

// Before, each gift was saved on its own: 3,000 froze the game for about 4 s.
TEST_F(PostedItems, AListOfAnyLengthIsGrantedInOneSaveWithoutAFreeze) {
    local::PutCloudNode(kNode,
                        Node(std::vector<std::string>(3000, R"({"m_oNumItems":"1","m_oItemKinds":"0"})")));
    const int coins = Coins();
    auto disk = std::make_unique<DiskThatCannotReplace>(std::vector<std::string>{});
    const DiskThatCannotReplace& counted = *disk;
    engine::SetDisk(std::move(disk));

    Tap(Find("StoreContents/RestoreBtn"));
    std::chrono::steady_clock::duration longest{};
    for (int frame = 0; frame < 120; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RunFrames(1);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    Press("AlertPopup/OKBtn");
    EXPECT_EQ(Coins(), coins + 3000);
    // The restore's own, the claim of all the gifts, and their grant once the claim has landed.
    EXPECT_EQ(counted.saves, 3);
    EXPECT_LT(longest, std::chrono::milliseconds(250));
}

// The posted items as records: every element of the list, whatever it holds.
TEST(PostItemInfos, AreReadFromTheListInOrderAndAnyOtherTextGivesNone) {
    EXPECT_EQ(
        Extension::ExJSONStrToPostItemInfos(
            R"({"Root":[{"m_oNumItems":70,"m_oItemKinds":"GOODS_COINS","new":1},5,{"m_oItemType":"x"}]})"),
        (std::vector<STPostItemInfo>{{"70", "", "GOODS_COINS"}, {}, {"", "x", ""}}));
    for (const char* text : {R"({"Root":{}})", "{}", "[1]", "not JSON", ""}) {
        EXPECT_THAT(Extension::ExJSONStrToPostItemInfos(text), testing::IsEmpty()) << text;
    }
}

}  // namespace
