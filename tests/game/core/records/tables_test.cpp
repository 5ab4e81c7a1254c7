/*
 * Checks how the game's tables read their JSON, first with small assets made up in the test and
 * then with the shipped ones. Create makes a table from an asset, which Inst() then returns, and a
 * Load call adds the rows of a text on top. In both sources a row is keyed by its kinds, and the
 * first one read stays unless a row from the text asks to replace it. The tests on shipped data
 * compare tables with each other, since a row can be well formed and still disagree with the store
 * or name a reward that does not exist.
 */
#include <gmock/gmock.h>

#include "framework/data/config/product_info_table.h"
#include "game/core/records/define/products.h"
#include "game/core/records/tables/mission_info_table.h"
#include "game/core/records/tables/reward_info_table.h"
#include "game/core/records/tables/sale_item_info_table.h"
#include "game/core/records/tables/sale_product_info_table.h"
#include "game/core/records/tables/tutorial_info_table.h"
#include "platform/base/error.h"
#include "platform/services/local/catalogue.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

using GameTables = test::EngineTest;

TEST_F(GameTables, TheFirstRowOfAKindsStaysUnlessTheTextReplacesIt) {
    // The free rewards are read before the clear ones, whatever their order in the file, so
    // "asset" takes kind 1 first. Replace has no effect within the asset: "later list" sets it and
    // still loses.
    AddAsset("Asset.json", R"({
        "clearRewardInfoList": [{"RewardKinds": 1, "Name": "later list", "Replace": 1}],
        "freeRewardInfoList": [{"RewardKinds": 1, "Name": "asset"}, {"RewardKinds": 2, "Name": "old"}]})");
    // "text" loses to the asset's row, "new" replaces "old", and "added" takes the free kind 3
    // before the clear section is reached.
    AddAsset("Text.json", R"({
        "Clear": [{"RewardKinds": 3, "Name": "later section"}],
        "Free": [{"RewardKinds": 1, "Name": "text"}, {"RewardKinds": 2, "Name": "new", "Replace": 1},
                 {"RewardKinds": 3, "Name": "added"}]})");
    std::vector<std::string> oNames;
    for (const auto& [eKinds, stInfo] : CRewardInfoTable::Create("Asset").LoadRewardInfos("Text")) {
        oNames.push_back(stInfo.m_oName);
    }
    EXPECT_THAT(oNames, ElementsAre("asset", "new", "added"));
    EXPECT_FALSE(CRewardInfoTable::Inst().TryGetRewardInfo(ERewardKinds::EVENT_SAMPLE));
    EXPECT_EQ(CRewardInfoTable::Inst().GetRewardInfo(ERewardKinds::EVENT_SAMPLE).m_eRewardKinds,
              ERewardKinds::NONE);
}

TEST_F(GameTables, KeysThatAreMissingOrNoIntegersReadAsZero) {
    // 1e99 fits no integer and reads as 0, as does 4294967297, which would come out as 1 if it
    // were cut to 32 bits. The text "7" does count as a number. "1.5" is 0 as an integer price and
    // 1.5 as a float.
    AddAsset("Text.json", R"({"Common": [
        {"SaleItemKinds": 0, "Price": "1.5", "PriceKinds": 1e99, "NumItems_01": "7", "ItemKinds_01": 10020000,
         "NumItems_02": 4294967297},
        {"SaleItemKinds": 10000000, "Price": 50}]})");
    auto& oTable = CSaleItemInfoTable::Create(KCDefine::U_ASSET_P_G_SALE_ITEM_INFO_TABLE);
    oTable.LoadSaleItemInfos("Text");

    const STSaleItemInfo stInfo = oTable.GetSaleItemInfo(ESaleItemKinds::BOOSTER_SAMPLE);
    EXPECT_EQ(stInfo.IntPrice(), 0);
    EXPECT_EQ(stInfo.FltPrice(), 1.5f);
    EXPECT_EQ(stInfo.m_ePriceKinds, EPriceKinds::ADS_REWARD);
    // The second item has no kind of its own, so it reads as kind 0, the coins. It stays in the
    // list with an amount of 0, and IsContainsItemInfo still finds it.
    EXPECT_THAT(stInfo.m_oItemInfoList, ElementsAre(STItemInfo{7, EItemKinds::CONSUMABLE_GAME_ITEM_HINT},
                                                    STItemInfo{0, EItemKinds::GOODS_COINS}));
    EXPECT_EQ(oTable.GetSaleItemInfo(ESaleItemKinds::GAME_ITEM_CONTINUE).IntPrice(), 50);
    EXPECT_TRUE(oTable.IsContainsItemInfo(ESaleItemKinds::BOOSTER_SAMPLE, EItemKinds::GOODS_COINS));
    // The text has no row for this kind, so the lookup gives the invalid item instead of throwing.
    EXPECT_EQ(oTable.GetItemInfo(ESaleItemKinds::GAME_ITEM_HINT, EItemKinds::GOODS_COINS),
              KDefine::G_INVALID_ITEM_INFO);
}

TEST_F(GameTables, ADamagedTableIsNamedAndIsReadAnewNextTime) {
    auto& oTable = CTutorialInfoTable::Create(KCDefine::U_ASSET_P_G_TUTORIAL_INFO_TABLE);
    const auto oLoad = [&] { oTable.LoadTutorialInfos("Text"); };
    const auto oNamesTheFile = testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Text.json"));
    // The file does not exist yet, and that has to name it just as damage does.
    EXPECT_THAT(oLoad, oNamesTheFile);
    // From an empty text to a section that is no list and a list whose entry is no object, each
    // must fail while loading, not at a later lookup.
    for (const char* oText : {"", "{", "[]", "null", R"({"Play": 3})", R"({"Play": [3]})"}) {
        AddAsset("Text.json", oText);
        EXPECT_THAT(oLoad, oNamesTheFile) << oText;
    }
    // The same path is loaded again after the failures, so a failed read must not be remembered.
    // The kinds 5 and 6 pass through as plain numbers.
    AddAsset("Text.json", R"({"Help": [{"TutorialKinds": 5, "NextTutorialKinds": 6}]})");
    oLoad();
    EXPECT_EQ(oTable.GetTutorialInfo(ETutorialKinds{5}).m_eNextTutorialKinds, ETutorialKinds{6});
}

TEST_F(GameTables, EveryShippedProductGivesSomethingAndAgreesWithTheStore) {
    // The table's prices are in dollars.
    setenv("LC_ALL", "en_US", 1);
    engine::device::Configure({.app_id = "",
                               .data_dir = "",
                               .services_dir = "",
                               .asset_dirs = {engine::device::AppDataPath()},
                               .open_url = {}});
    const auto& oSales =
        CSaleProductInfoTable::Create(KCDefine::U_ASSET_P_G_SALE_PRODUCT_INFO_TABLE).LoadSaleProductInfos();
    const auto& oProducts =
        CProductInfoTable::Create(KCDefine::U_ASSET_P_G_PRODUCT_INFO_TABLE).ProductInfoList();
    // The two lists are matched by position, so a product added to one has to be added at the same
    // place in the other. The size is asserted first because the loop indexes both.
    ASSERT_EQ(oProducts.size(), KDefine::G_KINDS_SALE_PIT_SALE_PRODUCTS.size());
    for (std::size_t i = 0; i < oProducts.size(); ++i) {
        const STSaleProductInfo& stSale = oSales.at(KDefine::G_KINDS_SALE_PIT_SALE_PRODUCTS[i]);
        EXPECT_EQ(stSale.m_eProductType, oProducts[i].m_eProductType) << oProducts[i].m_oID;
        EXPECT_EQ(stSale.m_oPrice, engine::local::LookUpInCatalogue({{oProducts[i].m_oID}})[0].price);
        EXPECT_EQ(stSale.m_ePriceKinds, EPriceKinds::PURCHASE) << oProducts[i].m_oID;
    }
    for (const ESaleProductKinds eKinds : KDefine::G_SALE_PRODUCT_KINDS_PRODUCTS) {
        EXPECT_GT(oSales.at(eKinds).m_oItemInfoList.at(0).m_nNumItems, 0);
    }
}

TEST_F(GameTables, TheShippedRewardsPayForPlay) {
    const auto& oRewards =
        CRewardInfoTable::Create(KCDefine::U_ASSET_P_G_REWARD_INFO_TABLE).LoadRewardInfos();
    const auto& oSales =
        CSaleItemInfoTable::Create(KCDefine::U_ASSET_P_G_SALE_ITEM_INFO_TABLE).LoadSaleItemInfos();
    // One clear has to pay for a continue, and two clears for a hint; neither may be free. Only
    // the first item of the reward is counted, so the coins must stay in front.
    const int nClearCoins = oRewards.at(ERewardKinds::CLEAR_NORM_REWARD).m_oItemInfoList.at(0).m_nNumItems;
    EXPECT_THAT(oSales.at(ESaleItemKinds::GAME_ITEM_CONTINUE).IntPrice(),
                testing::AllOf(testing::Gt(0), testing::Le(nClearCoins)));
    EXPECT_THAT(oSales.at(ESaleItemKinds::GAME_ITEM_HINT).IntPrice(),
                testing::AllOf(testing::Gt(0), testing::Le(2 * nClearCoins)));

    const auto& oMissions =
        CMissionInfoTable::Create(KCDefine::U_ASSET_P_G_MISSION_INFO_TABLE).LoadMissionInfos();
    // An empty mission table would let the loop below pass without checking any reward.
    ASSERT_FALSE(oMissions.empty());
    for (const auto& [eKinds, stMission] : oMissions) {
        EXPECT_TRUE(oRewards.contains(stMission.m_eRewardKinds)) << stMission.m_oName;
    }
}

}  // namespace
