/*
 * Pins the MessagePack bytes of the saved records and level files, so that files written earlier
 * can still be read. The expected bytes are spelled out by hand with Bytes, Nils and Str, and
 * ExpectLayout compares them with what a record packs to, then reads them back and packs them
 * again. Records are arrays whose slots have fixed positions, with nil in the unused ones, so a
 * field that moves would be read as another.
 */
#include <gmock/gmock.h>

#include "foundation/serialization/conversions.h"
#include "framework/data/common/common_info_union.h"
#include "game/core/records/base_info_union.h"
#include "game/core/records/literal_bytes.h"
#include "game/core/records/type_wrappers.h"
#include "support/engine_test.h"

namespace {

using CExtension::ExMsgPackBytesToObj;
using CExtension::ExMsgPackJSONStrToObj;
using CExtension::ExToMsgPackBytes;
using test::Bytes;
using test::Nils;
using test::Str;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RecordLayouts : public test::EngineTest {
protected:
    // No floats, and no text but the save time.
    static std::string Stamp() {
        // An empty map for the floats, then a text map with one entry. The time is read here apart
        // from the record's own, so the two match only while Now() gives the same text for both.
        return Bytes({0x80, 0x81}) + Str("SaveTime") + Str(CExtension::ExToLongStr(CAccess::Now()));
    }

    template <class T>
    static void ExpectLayout(T a_tRecord, const std::string& a_oBytes) {
        // The first check pins the writer. The second sends the bytes through the reader, where a
        // field that was dropped or misread would change the bytes packed from it.
        EXPECT_EQ(ExToMsgPackBytes(a_tRecord), a_oBytes);
        EXPECT_EQ(ExToMsgPackBytes(ExMsgPackBytesToObj<T>(a_oBytes)), a_oBytes);
    }
};

TEST_F(RecordLayouts, AppInfo) {
    CAppInfo oInfo;
    oInfo.SetRewardAdsWatchTimes(3);
    oInfo.SetFullscreenAdsWatchTimes(200);
    // 3 fits into a single byte, while 200 is above 127 and needs the 0xcc prefix.
    ExpectLayout(oInfo, Bytes({0x93, 0x82}) + Str("RewardAdsWatchTimes") + Bytes({3}) +
                            Str("FullscreenAdsWatchTimes") + Bytes({0xcc, 200}) + Stamp());
}

TEST_F(RecordLayouts, UserInfo) {
    CUserInfo oInfo;
    oInfo.SetNumSaleCoins(-1);
    oInfo.SetNumCoins(300);
    oInfo.m_oNumItemsDict["B"] = 2;
    oInfo.m_oNumItemsDict["A"] = 1;
    // 300 is 1 * 256 + 44, and -1 is the single byte 0xff. "B" comes before "A" because it was
    // added first: the dictionary keeps the order of insertion and does not sort.
    ExpectLayout(oInfo, Bytes({0xdc, 0, 112, 0x82}) + Str("NumSaleCoins") + Bytes({0xff}) + Str("NumCoins") +
                            Bytes({0xcd, 1, 44}) + Stamp() + Nils(108) + Bytes({0x82}) + Str("B") +
                            Bytes({2}) + Str("A") + Bytes({1}));
}

TEST_F(RecordLayouts, GameInfoWithAClearRecordThatHasItsOwnStamp) {
    CGameInfo oInfo;
    oInfo.m_oUnlockLevelIDList = {1};
    oInfo.m_oUnlockStageIDList = {2};
    oInfo.m_oUnlockChapterIDList = {3};
    oInfo.m_oAcquireRewardLevelIDList = {4};
    oInfo.m_oAcquireRewardStageIDList = {5};
    oInfo.m_oAcquireRewardChapterIDList = {std::int64_t{1} << 32};
    oInfo.m_oCompleteMissionKindsList = {EMissionKinds::FREE_SAMPLE};
    oInfo.m_oCompleteDailyMissionKindsList = {EMissionKinds::DAILY_SAMPLE};
    oInfo.m_oCompleteTutorialKindsList = {ETutorialKinds::NONE};
    oInfo.m_oClearInfoDict[10'020'003] = Factory::MakeClearInfo(3, 2, 1);
    oInfo.m_oClearInfoDict[10'020'003]->SetBestScore(7);

    const std::string oClear = Bytes({0x94, 0x83}) + Str("Score") + Bytes({0}) + Str("BestScore") +
                               Bytes({7}) + Str("NumStars") + Bytes({0}) + Stamp() + Bytes({0x93, 3, 2, 1});
    // Three maps and 48 nils put the six ID lists in slots 51 to 56, the three lists of kinds in
    // 61 to 63 and the clear records in 151, the last of 152. 1 << 32 needs the eight-byte form
    // 0xcf. The key 0x98e4a3 is 10'020'003, which is level 3, stage 2, chapter 1.
    ExpectLayout(oInfo, Bytes({0xdc, 0, 152, 0x80}) + Stamp() + Nils(48) +
                            Bytes({0x91, 1, 0x91, 2, 0x91, 3, 0x91, 4, 0x91, 5}) +
                            Bytes({0x91, 0xcf, 0, 0, 0, 1, 0, 0, 0, 0}) + Nils(4) +
                            Bytes({0x91, 0, 0x91, 0xce, 0, 0x98, 0x96, 0x80, 0x91, 0xff}) + Nils(87) +
                            Bytes({0x81, 0xce, 0, 0x98, 0xe4, 0xa3}) + oClear);
}

TEST_F(RecordLayouts, LevelInfoWhoseCellsHaveNoStamp) {
    const auto oCell = std::make_shared<CCellInfo>();
    oCell->m_stIdxInfo = {1, 2, 0};
    oCell->m_oBlockKindsList = {Pipeloom::EBlockKinds::BG_FLOW_O};
    CLevelInfo oInfo;
    oInfo.SetLimitTime(60);
    oInfo.m_stIDInfo = {3, 2, 1};
    oInfo.m_oCellInfoDictContainer[0][5] = oCell;
    oInfo.m_oTargetIdxInfoDictContainer[Pipeloom::EBlockKinds::NORM_TARGET_A] = {{4, 5, 0}};

    // The third map is empty here, where the other records carry their save time. The kind 0x4e2f
    // is 20015, held in a list in the last of 62 slots.
    const std::string oCellBytes =
        Bytes({0xdc, 0, 62, 0x80, 0x80, 0x80, 0x93, 1, 2, 0}) + Nils(57) + Bytes({0x91, 0xcd, 0x4e, 0x2f});
    // The cell is filed under row 0, column 5 although its own index says (1, 2); both are written
    // as they stand.
    ExpectLayout(oInfo, Bytes({0xdc, 0, 163, 0x81}) + Str("LimitTime") + Bytes({60}) + Stamp() +
                            Bytes({0x93, 3, 2, 1}) + Nils(157) + Bytes({0x81, 0, 0x81, 5}) + oCellBytes +
                            Bytes({0x81, 0xce, 0, 0x98, 0xbd, 0x91, 0x91, 0x93, 4, 5, 0}));
}

TEST_F(RecordLayouts, Wrappers) {
    STTypeWrapper stWrapper;
    stWrapper.m_oLevelIDList = {9};
    stWrapper.m_oNumLevelInfosDictContainer[1][2] = 3;
    ExpectLayout(stWrapper, Bytes({0xdc, 0, 163}) + Nils(51) + Bytes({0x91, 9}) + Nils(109) +
                                Bytes({0x81, 1, 0x81, 2, 3, 0x80}));
    ExpectLayout(Pipeloom::STEngineTypeWrapper{}, Bytes({0x90}));
}

template <class TBase, class... TCases>
void ExpectUnionCases() {
    // Each is read once first, since reading stamps a time into some.
    const std::shared_ptr<TBase> oCases[] = {
        std::make_shared<TCases>(ExMsgPackBytesToObj<TCases>(ExToMsgPackBytes(TCases())))...};
    // A union is packed as a pair of tag and body, and the tag is the place of the type in the
    // template's list. Reordering that list would have older files read as the wrong type.
    for (int i = 0; i < std::ssize(oCases); ++i) {
        const std::string oBytes = ExToMsgPackBytes(oCases[i]);
        EXPECT_EQ(oBytes.substr(0, 2), Bytes({0x92, i}));
        EXPECT_EQ(ExToMsgPackBytes(ExMsgPackBytesToObj<std::shared_ptr<TBase>>(oBytes)), oBytes);
    }
}

TEST_F(RecordLayouts, TheUnionsNumberTheirCases) {
    ExpectUnionCases<CCommonBaseInfo, CCommonAppInfo, CCommonUserInfo, CCommonGameInfo>();
    ExpectUnionCases<CBaseInfo, CAppInfo, CUserInfo, CGameInfo, CClearInfo, CCellInfo, CLevelInfo>();

    using Base = std::shared_ptr<CBaseInfo>;
    // An unknown tag reads as null, but a pair that lacks its body is an error naming the type.
    EXPECT_EQ(ExMsgPackJSONStrToObj<Base>("[7, []]"), nullptr);
    EXPECT_THAT([] { ExMsgPackJSONStrToObj<Base>("[1]"); },
                ThrowsMessage<engine::Error>(HasSubstr("Type:global::CBaseInfo")));
}

TEST_F(RecordLayouts, AnEarlyFileKeepsItsTimesAndLacksTheRest) {
    // The record stops after three slots, as if the later ones had not existed yet. The compact
    // date is still understood, and the daily reward time that is missing falls back to yesterday.
    const auto oInfo =
        ExMsgPackJSONStrToObj<CGameInfo>(R"([null, null, {"PrevFreeRewardTime": "20200229 01:02:03"}])");
    EXPECT_EQ(CExtension::ExToLongStr(oInfo.PrevFreeRewardTime()), "2020/02/29 01:02:03");
    EXPECT_EQ(oInfo.PrevDailyRewardTime(), CAccess::Today() - std::chrono::days(1));
    EXPECT_TRUE(oInfo.m_oClearInfoDict.empty());
}

TEST_F(RecordLayouts, ANilClearRecordIsNoClear) {
    // Key 0 holds nil and is dropped, while key 1 holds an empty array, which still counts as a
    // record and is read with its defaults.
    const auto oInfo =
        ExMsgPackBytesToObj<CGameInfo>(Bytes({0xdc, 0, 152}) + Nils(151) + Bytes({0x82, 0, 0xc0, 1, 0x90}));
    ASSERT_EQ(oInfo.m_oClearInfoDict.size(), 1u);
    EXPECT_NE(oInfo.m_oClearInfoDict.at(1), nullptr);
}

}  // namespace
