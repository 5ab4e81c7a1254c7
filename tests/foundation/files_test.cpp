/*
 * Exercises saving and loading on real temporary folders: records written as Base64 text, backups
 * made when a save is overwritten, and resources found by name in configured folders. Damaged
 * saves must end in an engine error that carries the path, so that a player's broken file can be
 * identified.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/records.h"
#include "foundation/serialization/record_files.h"
#include "foundation/values/date_time.h"
#include "foundation/values/format.h"
#include "platform/assets/resources.h"
#include "platform/base/clock.h"
#include "support/paths.h"

namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SaveFiles, AreBareBase64InAFolderThatIsMadeOnTheWay) {
    const test::TempDir oDir;
    const std::string oPath = oDir.Path() / "new/folder/Save.bytes";
    // A file that is not there reads as no value, not as an error.
    EXPECT_EQ(CFunc::ReadSecurityBytes(oPath), std::nullopt);

    CFunc::WriteMsgPackObj(oPath, STIDInfo{1, 2, 300});
    EXPECT_EQ(CFunc::ReadStr(oPath), "kwECzQEs");
    EXPECT_EQ(CFunc::ReadMsgPackObj<STIDInfo>(oPath), (STIDInfo{1, 2, 300}));
    // An empty path is tolerated on writing.
    EXPECT_NO_THROW(CFunc::WriteMsgPackObj("", STIDInfo{}));
}

// Each case is stored in a file named after it, and the thrown message must contain that file's
// full path. Deep repeats one byte a million times, so a reader that recursed without a bound
// could run out of stack.
TEST(SaveFiles, HostileContentIsAnErrorThatNamesTheFile) {
    using Packing::ToBase64;
    const std::pair<const char*, std::string> oCases[] = {
        {"Empty", ""},
        {"NotBase64", "kwE*zQEs"},
        {"CutShort", ToBase64("\x93\x01")},
        {"Nil", ToBase64("\xc0")},
        {"ReservedByte", ToBase64("\xc1")},
        {"ClosedEarly", ToBase64("\x90\x01\x02\x03")},
        {"HugeArray", ToBase64("\xdd\xff\xff\xff\xff\x01")},
        {"HugeMap", ToBase64("\x91\xdf\xff\xff\xff\xff\x01")},
        {"HugeText", ToBase64("\x91\xdb\xff\xff\xff\xffx")},
        {"HugeExtension", ToBase64("\x91\xc9\xff\xff\xff\xffx")},
        {"Deep", ToBase64("\x94\x01\x02\x03" + std::string(1'000'000, '\x91') + "\x01")},
    };
    const test::TempDir oDir;
    for (const auto& [oName, oContent] : oCases) {
        const std::string oPath = oDir.Write(oName, oContent);
        EXPECT_THAT([&] { CFunc::ReadMsgPackObj<STIDInfo>(oPath); },
                    ThrowsMessage<engine::Error>(HasSubstr(oPath)));
    }
}

TEST(SaveFiles, BackupsHoldTheOldContentAndTheNewestFifty) {
    engine::clock::MakeVirtual(std::chrono::sys_days(2024y / 3 / 5));
    const test::TempDir oDir;
    const std::string oPath = oDir.Path() / "Save.bytes";
    const std::string oBackupDir = oDir.Path() / "Backup";
    const auto oSave = [&](const char* a_oText) {
        CFunc::WriteStr(oPath, a_oText, {.m_bIsAutoBackup = true});
    };

    // There is no earlier content yet, so this save makes no backup folder.
    oSave("first");
    EXPECT_FALSE(engine::FileExists(oBackupDir));

    // The names run from 00 to 50 seconds, padded to two digits so that they sort by age.
    for (int i = 0; i < 51; ++i) {
        oDir.Write(CFunc::Format("Backup/Save (2020_01_01 00_00_{0:00}).bytes", i), "old");
    }
    oSave("second");
    // The virtual clock gives this backup the same name as the one before. The earlier backup
    // stays, so the file below still holds "first" and not "second". With it, 49 of the 51 old
    // files remain, 02 to 50, which makes fifty.
    oSave("third, within the same second");

    const std::string oStamp = CExtension::ExToStr(CAccess::Now(), "yyyy_MM_dd HH_mm_ss");
    EXPECT_EQ(CFunc::ReadStr(oBackupDir + "/Save (" + oStamp + ").bytes"), "first");
    EXPECT_EQ(engine::ListFiles(oBackupDir).size(), 50u);
    EXPECT_FALSE(engine::FileExists(oBackupDir + "/Save (2020_01_01 00_00_01).bytes"));
    EXPECT_TRUE(engine::FileExists(oBackupDir + "/Save (2020_01_01 00_00_02).bytes"));
}

TEST(Resources, AreReadAsBytesBase64OrJSON) {
    const test::TempDir oDir;
    oDir.Write("Raw.bytes", "\x93\x01\x02\x03");
    oDir.Write("Encoded.bytes", "kwECAw==");
    oDir.Write("Index.json", "[0, 5000000000]");
    engine::resources::SetFolders({oDir.Path()});

    EXPECT_EQ(CFunc::ReadMsgPackObjFromRes<STIDInfo>("Raw"), (STIDInfo{1, 2, 3}));
    EXPECT_EQ(CFunc::ReadMsgPackObjFromRes<STIDInfo>("Encoded", true), (STIDInfo{1, 2, 3}));
    // 5000000000 does not fit 32 bits, so it shows that JSON integers are read at full width.
    EXPECT_THAT(CFunc::ReadMsgPackJSONObjFromRes<std::vector<std::int64_t>>("Index"),
                ElementsAre(0, 5'000'000'000));
    EXPECT_THAT([] { CFunc::ReadMsgPackObjFromRes<STIDInfo>("Absent"); },
                ThrowsMessage<engine::Error>(HasSubstr("Absent")));
}

}  // namespace
