/*
 * Pins down the saved format from both sides: exact bytes and JSON text on writing, and tolerance
 * for older, newer and damaged data on reading. Two small record types stand for the game's own,
 * one stamped with its save time and one not, and are also used through a pointer to their base.
 * Since existing saves must stay readable, a change in the expected text here is a change of
 * format.
 */
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/records.h"
#include "foundation/serialization/common_type_wrapper.h"
#include "foundation/serialization/conversions.h"
#include "foundation/serialization/saved_record.h"
#include "platform/base/clock.h"

namespace {

using namespace CExtension;
using namespace std::literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Opts out of the save time, so all of its slots are written as empty maps.
class CPlain : public CSavedRecord {
public:
    bool IsIgnoreSaveTime() const override { return true; }
};

class CBag : public CSavedRecord {
public:
    void DescribeSlots(CSlots& a_oSlots) override {
        // The base describes slots 0 to 2, among them the map with the save time. Slot 4 is left
        // undescribed, so it is written as null.
        CSavedRecord::DescribeSlots(a_oSlots);
        a_oSlots(3, m_stIDInfo);
        a_oSlots.NotNil(5, m_oItemList);
    }

    // The count is not stored. It is worked out again after reading, which shows that the hook has
    // run.
    void OnAfterDeserialize() override { m_nNumItems = m_oItemList.size(); }

    // Sevens instead of zeros, to tell a slot that was absent from one that was read as zero.
    STIDInfo m_stIDInfo{7, 7, 7};
    std::vector<std::shared_ptr<CPlain>> m_oItemList;
    std::size_t m_nNumItems = 0;
};

}  // namespace

// A specialization cannot sit in the unnamed namespace, so that is closed before it and opened
// again after. The place in the list is the number stored with an object, 0 for CBag and 1 for
// CPlain, so reordering the list changes what stored data means.
template <>
struct STUnion<CSavedRecord> : STUnionCases<CSavedRecord, CBag, CPlain> {
    static constexpr const char* NAME = "CSavedRecord";
};

namespace {

// The integers lie on both sides of the limits where the encoding grows, the long key exceeds 32
// bits, and "z" stands before "a" to tell insertion order from sorted order.
STCommonTypeWrapper MakeWrapper() {
    return {.m_oIntList = {127, 128, -32, -33, 65536},
            .m_oFltList = {1, 0.1f},
            .m_oLongStrDict = {{5'000'000'000, "é"}},
            .m_oStrIntDict = {{"z", 1}, {"a", 2}}};
}

TEST(Serialization, BytesHaveGapsShortestIntegersFloat32AndInsertionOrder) {
    const std::string oGap(7, '\xc0');
    // The s suffix keeps the zero bytes, at which a plain literal would end when made a string.
    // The letter a is written as \x61 because, directly after \xa1, it would be read as another
    // hex digit.
    const std::string oBytes = "\xdc\x00\x21"s +                                                         //
                               "\x95\x7f\xcc\x80\xe0\xd0\xdf\xce\x00\x01\x00\x00"s +                     //
                               "\x92\xca\x3f\x80\x00\x00\xca\x3d\xcc\xcc\xcd\x90"s + oGap +              //
                               "\x80\x80\x80" + oGap +                                                   //
                               "\x80\x80\x81\xcf\x00\x00\x00\x01\x2a\x05\xf2\x00\xa2\xc3\xa9"s + oGap +  //
                               "\x82\xa1z\x01\xa1\x61\x02\x80\x80";
    EXPECT_EQ(ExToMsgPackBytes(MakeWrapper()), oBytes);
    EXPECT_EQ(ExMsgPackBytesToObj<STCommonTypeWrapper>(oBytes), MakeWrapper());
}

TEST(Serialization, JSONTextKeepsWholeFloatsAndIntegerKeys) {
    const std::string oText = ExToMsgPackJSONStr(MakeWrapper());
    EXPECT_THAT(oText, HasSubstr("[1,0.1],[],null"));
    EXPECT_THAT(oText, HasSubstr(R"({"5000000000":"é"})"));
    // Comparing bytes shows that the text loses nothing: 0.1 becomes the same float again and the
    // quoted key an integer.
    EXPECT_EQ(ExToMsgPackBytes(ExMsgPackJSONStrToObj<STCommonTypeWrapper>(oText)),
              ExToMsgPackBytes(MakeWrapper()));
}

TEST(Serialization, NamedFieldsAreAJSONObject) {
    const std::vector<STPostItemInfo> oItemList{{"1", "\"", "3"}};
    EXPECT_EQ(ExToJSONStr(oItemList, true),
              R"({"Root":[{"m_oNumItems":"1","m_oItemType":"\"","m_oItemKinds":"3"}]})");
    // An unknown name is skipped, and fields that are not named stay empty.
    EXPECT_EQ(ExJSONStrToObj<STPostItemInfo>(R"({"new":[1],"m_oItemKinds":"3"})"),
              (STPostItemInfo{"", "", "3"}));
}

TEST(Serialization, WritingStampsTheSaveTimeUnlessTheRecordOptsOut) {
    // A virtual clock lets the expected text below use the same moment as the stamp.
    engine::clock::MakeVirtual(std::chrono::sys_days(2024y / 3 / 5));
    CBag oBag;
    oBag.m_oItemList = {std::make_shared<CPlain>(), nullptr};
    EXPECT_EQ(ExToMsgPackJSONStr(oBag), R"([{},{},{"SaveTime":")" + ExToLongStr(CAccess::Now()) +
                                            R"("},[7,7,7],null,[[{},{},{}],null]])");
}

TEST(Serialization, OlderAndNewerLayoutsAreRead) {
    // The array ends before slot 3, so the sevens remain.
    const auto oOlder = ExMsgPackJSONStrToObj<CBag>(R"([null,null,{"SaveTime":"20240305 07:08:09"}])");
    EXPECT_EQ(oOlder.m_stIDInfo.m_nID, 7);
    EXPECT_EQ(oOlder.CorrectSaveTimeStr(), "2024/03/05 07:08:09");
    EXPECT_EQ(ExToLongStr(oOlder.SaveTime(), false), oOlder.SaveTimeStr());

    // Slot 3 holds only two numbers, and the third becomes 0, not 7: a slot that is present
    // replaces the default as a whole. Slots 4 and 6 are unknown and skipped. The null item still
    // counts, which makes two.
    const auto oNewer = ExMsgPackJSONStrToObj<CBag>(R"([{},{},{},[1,2],{"x":[true]},[[],null],"more"])");
    EXPECT_EQ(oNewer.m_stIDInfo, (STIDInfo{1, 2, 0}));
    EXPECT_EQ(oNewer.m_nNumItems, 2u);

    // Binary data and an extension in slots that are not known.
    EXPECT_EQ(ExMsgPackBytesToObj<STIDInfo>("\x95\x01\x02\x03\xc4\x01x\xd4\x05x"), (STIDInfo{1, 2, 3}));
}

// A slot may be absent but not null where a struct or a NotNil list belongs. 2147483648 is one
// more than an int can hold.
TEST(Serialization, WhatDoesNotFitTheRecordIsRefused) {
    const std::pair<const char*, const char*> oCases[] = {
        {"null", "nil where the record should be"},
        {"[{},{},{},null]", "typecode is null, struct not supported"},
        {"[{},{},{},[],null,null]", "slot 5"},
        {R"(["text"])", "found a text where a map should be"},
        {R"([{"a":1.5}])", "where an integer should be"},
        {R"([{"a":2147483648}])", "out of range"},
        {R"([{"a":1,"a":2}])", "twice"},
        {"[{}", "malformed"},
    };
    for (const auto& [oText, oMsg] : oCases) {
        EXPECT_THAT([&] { ExMsgPackJSONStrToObj<CBag>(oText); },
                    ThrowsMessage<engine::Error>(HasSubstr(oMsg)))
            << oText;
    }
    // A million nested arrays must end in an error and not in an exhausted stack.
    EXPECT_THROW(ExMsgPackJSONStrToObj<CBag>(std::string(1'000'000, '[') + std::string(1'000'000, ']')),
                 engine::Error);
}

TEST(Serialization, APointerToTheBaseIsAUnion) {
    using List = std::vector<std::shared_ptr<CSavedRecord>>;
    class CUnlisted : public CPlain {};
    // The exact type decides: CUnlisted derives from CPlain but is not in the list, so it is
    // written as null.
    EXPECT_EQ(ExToMsgPackJSONStr(List{std::make_shared<CPlain>(), std::make_shared<CUnlisted>()}),
              "[[1,[{},{},{}]],null]");

    // An unknown number such as 7 gives a null entry and the rest is still read, whereas a pair
    // without its second half is an error.
    const auto oList = ExMsgPackJSONStrToObj<List>("[[0,[]],[7,[]]]");
    EXPECT_TRUE(std::dynamic_pointer_cast<CBag>(oList.at(0)));
    EXPECT_EQ(oList.at(1), nullptr);
    EXPECT_THAT([] { ExMsgPackJSONStrToObj<List>("[[1]]"); },
                ThrowsMessage<engine::Error>("Invalid Union data was detected. Type:global::CSavedRecord"));
}

TEST(Serialization, Base64IsPaddedAndStrict) {
    const std::pair<std::string, std::string> oCases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\x00"s, "+/8A"}};
    for (const auto& [oBytes, oText] : oCases) {
        EXPECT_EQ(Packing::ToBase64(oBytes), oText);
        // A line break at the end is accepted, even after empty text.
        EXPECT_EQ(Packing::FromBase64(oText + "\r\n"), oBytes);
    }
    for (const char* oText : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(Packing::FromBase64(oText), engine::Error) << oText;
    }
}

TEST(Serialization, DamagedBytesGiveARecordOrAnErrorAndNothingElse) {
    const std::string oGood = ExToMsgPackBytes(MakeWrapper());
    // Every proper prefix has to be refused, the empty one included.
    for (std::size_t nSize = 0; nSize < oGood.size(); ++nSize) {
        EXPECT_THROW(ExMsgPackBytesToObj<STCommonTypeWrapper>(oGood.substr(0, nSize)), engine::Error)
            << nSize;
    }
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 oRandom(1);
    for (int i = 0; i < 5000; ++i) {
        std::string oBytes = oGood;
        // Changes one to three bytes, depending on i. The result may still be readable, which is
        // fine; an exception of another type leaves the loop and fails the test.
        for (int j = 0; j <= i % 3; ++j) {
            const std::size_t nPos = oRandom() % oBytes.size();
            oBytes[nPos] = static_cast<char>(oRandom());
        }
        try {
            ExMsgPackBytesToObj<STCommonTypeWrapper>(oBytes);
        } catch (const engine::Error&) {
            continue;
        }
    }
}

}  // namespace
