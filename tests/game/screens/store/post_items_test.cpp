// Items posted to the player in the cloud: each is granted exactly once, on the store page and in the store
// popup alike, and none is lost to an entry that cannot be read, a save that fails or a write that fails.
#include "game/screens/store/post_items.h"

#include <cerrno>
#include <chrono>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/record_files.h"
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/store/store_popup.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/disk.h"
#include "support/app/game_test.h"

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

// Replaces none of the saves whose names end as given, as a full disk would not.
struct DiskThatCannotReplace final : engine::Disk {
    explicit DiskThatCannotReplace(std::vector<std::string> names) : names(std::move(names)) {}

    int Rename(const std::string& from, const std::string& to) override {
        for (const std::string& name : names) {
            if (to.ends_with(name)) {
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
        EXPECT_EQ(local::GetCloudNode(kNode), Node(refused));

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

// Whichever save fails, nothing is granted and the gifts wait in the cloud.
TEST_F(PostedItems, AGiftThatCannotBeSavedWaitsForTheNextRestore) {
    const std::vector<std::string> failing[] = {
        {"/UserInfo.bytes"}, {"/CommonUserInfo.bytes"}, {"/UserInfo.bytes", "/CommonUserInfo.bytes"}};
    const std::string node = Node({kSeventyCoins, kRemoveAds});
    for (const std::vector<std::string>& names : failing) {
        local::PutCloudNode(kNode, node);
        CCommonUserInfoStorage::Inst().UserInfo().SetIsRemoveAds(false);
        ASSERT_TRUE(CCommonUserInfoStorage::Inst().SaveUserInfo() && CUserInfoStorage::Inst().SaveUserInfo());
        const int coins = Coins();

        engine::SetDisk(std::make_unique<DiskThatCannotReplace>(names));
        Restore(Store::kPage);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be saved")));
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(IsRemoveAds());
        EXPECT_EQ(local::GetCloudNode(kNode), node);

        engine::SetDisk(nullptr);
        EXPECT_EQ(SavedUserInfo().NumCoins(), coins);
        Restore(Store::kPage);
        EXPECT_EQ(Coins(), coins + 70);
        EXPECT_TRUE(IsRemoveAds());
        EXPECT_TRUE(
            CFunc::ReadMsgPackObj<CCommonUserInfo>(KCDefine::U_DATA_P_COMMON_USER_INFO()).IsRemoveAds());
        EXPECT_EQ(local::GetCloudNode(kNode), Node({}));
    }
}

TEST_F(PostedItems, AGiftThatCouldNotBeTakenFromTheCloudIsNotGrantedAgain) {
    for (const Store store : kStores) {
        local::PutCloudNode(kNode, Node({kSeventyCoins}));
        const int coins = Coins();
        local::SetCondition(local::Service::kCloud, {.fails_writes = true});
        Restore(store);
        EXPECT_EQ(Coins(), coins + 70);
        EXPECT_EQ(local::GetCloudNode(kNode), Node({kSeventyCoins}));
        EXPECT_EQ(SavedUserInfo().m_oStrDict.count(CUserInfo::KEY_GRANTED_POST_ITEMS), 1u);

        // Another such gift has been posted since: one of the two was granted already.
        local::SetCondition(local::Service::kCloud, {});
        local::PutCloudNode(kNode, Node({kSeventyCoins, kSeventyCoins}));
        Restore(store);
        EXPECT_EQ(Coins(), coins + 140);
        EXPECT_EQ(local::GetCloudNode(kNode), Node({}));
        EXPECT_EQ(SavedUserInfo().m_oStrDict.count(CUserInfo::KEY_GRANTED_POST_ITEMS), 0u);

        // The write went through, though its answer was lost: the mark goes, and the next such gift is
        // granted.
        local::PutCloudNode(kNode, Node({kSeventyCoins}));
        local::SetCondition(local::Service::kCloud, {.fails_writes = true});
        Restore(store);
        local::SetCondition(local::Service::kCloud, {});
        local::PutCloudNode(kNode, Node({}));
        Restore(store);
        local::PutCloudNode(kNode, Node({kSeventyCoins}));
        Restore(store);
        EXPECT_EQ(Coins(), coins + 280);
        EXPECT_EQ(local::GetCloudNode(kNode), Node({}));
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
    // The restore's own, one for all the gifts, and one that forgets them once they have left the cloud.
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
