/*
 * Checks what reaches the log file, in what form, and at what cost. Once the log manager is
 * created, messages sent through engine::Log are written to the file, which the tests read back
 * whole. Two tests put a disk of their own in place, one that fails and one that counts, and
 * restore the usual one with a null disk before reading.
 */
#include <gmock/gmock.h>

#include "foundation/define/file_paths.h"
#include "foundation/serialization/files.h"
#include "foundation/values/format.h"
#include "framework/data/log_manager.h"
#include "platform/base/contain.h"
#include "platform/base/error.h"
#include "platform/storage/disk.h"
#include "support/engine_test.h"

namespace {

using engine::LogType;
using namespace std::string_literals;
using LogTest = test::EngineTest;

std::string ReadLog() {
    return CFunc::ReadStr(KCDefine::B_DATA_P_LOG());
}

TEST_F(LogTest, ErrorsFollowTheLastLaunchsTextAndWarningsAreLeftOut) {
    // Written before the manager exists, to show that creating it keeps the earlier text.
    CFunc::WriteStr(KCDefine::B_DATA_P_LOG(), "earlier\n");
    CLogManager& oManager = CLogManager::Create();
    engine::Log(LogType::kWarning, "harmless");
    EXPECT_EQ(ReadLog(), "earlier\n");

    // Braces in a message are plain text and must come out as {0}, not be filled like a format.
    oManager.OnReceiveLog("first {0}", "here\n", LogType::kAssert);
    engine::Log(LogType::kError, "second");
    EXPECT_THAT(ReadLog(), testing::MatchesRegex(
                               "earlier\n\\[[0-9/: ]+\\]\nLogType: Assert\nCondition: first \\{0\\}\n"
                               "StackTrace:\nhere\n={30}\n\n\\[.*Error\nCondition: second\n.*={30}\n\n"));
    TakeErrors();
}

// Each byte that is not text is written as "\x8a", so every listener, the log file among them, gets text.
TEST_F(LogTest, AnEntryIsTextWhateverBytesItsMessageQuotes) {
    // Valid UTF-8, newlines and tabs pass unchanged. Cut or overlong sequences, surrogates, code
    // points past U+10FFFF and other control characters are escaped byte by byte. The s suffix on
    // the last message keeps the text after its zero byte, where a plain literal would end.
    const struct {
        std::string m_oMessage;
        const char* m_oText;
    } stCases[] = {
        {"its table \"v$\x8aQ\"", "its table \"v$\\x8aQ\""},
        {"가자 Go\n\tนะ", "가자 Go\n\tนะ"},
        {"cut \xea\xb0", "cut \\xea\\xb0"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80, past the last \xf4\x90\x80\x80",
         "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80, past the last \\xf4\\x90\\x80\\x80"},
        {"nul \0, escape \x1b[2J, return \r"s, "nul \\x00, escape \\x1b[2J, return \\x0d"},
    };
    CLogManager::Create();
    for (const auto& stCase : stCases) {
        engine::Log(LogType::kError, stCase.m_oMessage);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(stCase.m_oText));
        EXPECT_THAT(ReadLog(), testing::HasSubstr(CFunc::Format("Condition: {0}\n", stCase.m_oText)));
    }
    // The text of an exception takes the same route and gets the same escaping.
    engine::Contain([] { throw engine::Error("thrown \xff"); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("thrown \\xff"));
}

TEST_F(LogTest, AFailedWriteIsNotLoggedAndLosesNoEntry) {
    struct CFullDisk : engine::Disk {
        std::ptrdiff_t Write(int, const char*, std::size_t) override {
            // Fails as a full disk does: -1 with errno set.
            errno = ENOSPC;
            return -1;
        }
    };
    CLogManager::Create();
    engine::SetDisk(std::make_unique<CFullDisk>());
    // This entry cannot be written, so it must be kept and go out ahead of the second. Logging the
    // failure itself would only cause another write to the same full disk.
    engine::Log(LogType::kError, "first");
    engine::SetDisk(nullptr);
    engine::Log(LogType::kError, "second");

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("first", "second"));
    EXPECT_THAT(ReadLog(), testing::ContainsRegex("Condition: first\n.*Condition: second\n"));
}

TEST_F(LogTest, AnErrorCostsItsOwnEntryHoweverLongTheLogHasGrown) {
    struct CCountingDisk : engine::Disk {
        std::ptrdiff_t Read(int a_nFile, char* a_oBytes, std::size_t a_nSize) override {
            const std::ptrdiff_t nSize = Disk::Read(a_nFile, a_oBytes, a_nSize);
            // A failed read returns a negative number, which would wrap the unsigned total, so it
            // counts as 0.
            m_nNumRead += std::max<std::ptrdiff_t>(nSize, 0);
            return nSize;
        }
        std::ptrdiff_t Write(int a_nFile, const char* a_oBytes, std::size_t a_nSize) override {
            const std::ptrdiff_t nSize = Disk::Write(a_nFile, a_oBytes, a_nSize);
            m_nNumWritten += std::max<std::ptrdiff_t>(nSize, 0);
            return nSize;
        }
        std::size_t m_nNumRead = 0;
        std::size_t m_nNumWritten = 0;
    };
    const std::string oEarlier(1'000'000, '.');
    CFunc::WriteStr(KCDefine::B_DATA_P_LOG(), oEarlier);
    auto oDisk = std::make_unique<CCountingDisk>();
    // Moving the pointer leaves the object where it is, so the reference stays good while the disk
    // is in use.
    const CCountingDisk& oCounts = *oDisk;
    engine::SetDisk(std::move(oDisk));

    // Within its limit, the log is not even read.
    CLogManager::Create();
    engine::Log(LogType::kError, "late");
    EXPECT_EQ(oCounts.m_nNumRead, 0U);
    // Copied now, because the disk may be destroyed once it is replaced.
    const std::size_t nNumWritten = oCounts.m_nNumWritten;
    engine::SetDisk(nullptr);

    const std::string oLog = ReadLog();
    // The bytes written equal the growth of the file; rewriting the log would add the million
    // earlier bytes to the count.
    EXPECT_EQ(nNumWritten, oLog.size() - oEarlier.size());
    EXPECT_EQ(oLog.substr(0, oEarlier.size()), oEarlier);
    EXPECT_THAT(oLog.substr(oEarlier.size()),
                testing::MatchesRegex("\\[.*\\]\nLogType: Error\nCondition: late\n.*"));
    TakeErrors();
}

}  // namespace
