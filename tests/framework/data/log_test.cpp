#include <gmock/gmock.h>

#include "foundation/define/file_paths.h"
#include "foundation/serialization/files.h"
#include "framework/data/log_manager.h"
#include "platform/storage/disk.h"
#include "support/engine_test.h"

namespace {

using engine::LogType;
using LogTest = test::EngineTest;

std::string ReadLog() {
    return CFunc::ReadStr(KCDefine::B_DATA_P_LOG());
}

TEST_F(LogTest, ErrorsFollowTheLastLaunchsTextAndWarningsAreLeftOut) {
    CFunc::WriteStr(KCDefine::B_DATA_P_LOG(), "earlier\n");
    CLogManager& oManager = CLogManager::Create();
    engine::Log(LogType::kWarning, "harmless");
    EXPECT_EQ(ReadLog(), "earlier\n");

    oManager.OnReceiveLog("first {0}", "here\n", LogType::kAssert);
    engine::Log(LogType::kError, "second");
    EXPECT_THAT(ReadLog(), testing::MatchesRegex(
                               "earlier\n\\[[0-9/: ]+\\]\nLogType: Assert\nCondition: first \\{0\\}\n"
                               "StackTrace:\nhere\n={30}\n\n\\[.*Error\nCondition: second\n.*={30}\n\n"));
    TakeErrors();
}

TEST_F(LogTest, AFailedWriteIsNotLoggedAndLosesNoEntry) {
    struct CFullDisk : engine::Disk {
        std::ptrdiff_t Write(int, const char*, std::size_t) override {
            errno = ENOSPC;
            return -1;
        }
    };
    CLogManager::Create();
    engine::SetDisk(std::make_unique<CFullDisk>());
    engine::Log(LogType::kError, "first");
    engine::SetDisk(nullptr);
    engine::Log(LogType::kError, "second");

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("first", "second"));
    EXPECT_THAT(ReadLog(), testing::ContainsRegex("Condition: first\n.*Condition: second\n"));
}

TEST_F(LogTest, AFullLogLosesItsOldestCharactersWhole) {
    constexpr std::size_t LIMIT = 100'000'000;
    CFunc::WriteStr(KCDefine::B_DATA_P_LOG(), "old" + std::string(LIMIT - 3, '.'));
    CLogManager::Create().OnReceiveLog("한", "", LogType::kError);
    const std::string oLog = ReadLog();
    // That letter is one character of three bytes.
    EXPECT_EQ(oLog.size(), LIMIT + 2);
    EXPECT_EQ(oLog.front(), '.');
}

}  // namespace
