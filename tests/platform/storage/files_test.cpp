/*
 * Checks that file operations keep their promises when the disk fails at any step. A faulty disk
 * stands in for the real one and asks a callback, operation by operation, whether to fail. Several
 * tests run the same action again and again, failing the first operation, then the second, until a
 * run is too short to reach the failure. What is left on the disk is then compared with the old
 * and the new content.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/disk.h"
#include "support/faulty_disk.h"
#include "support/paths.h"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class Files : public testing::Test {
protected:
    static constexpr const char* kOld = "the old save";
    static constexpr const char* kNew = "the new and longer save";

    // The disk is global, and its callback refers to locals of the test that has just ended, so it
    // must not outlive that test.
    ~Files() override { engine::SetDisk(nullptr); }

    static void UseDisk(test::FaultyDisk::Fails fails, int error = EIO) {
        engine::SetDisk(std::make_unique<test::FaultyDisk>(std::move(fails), error));
    }

    // Reads past the engine's disk, so that looking neither counts as an operation nor fails, even
    // from within the disk's callback.
    std::string OnDisk() const {
        std::ifstream file(path_);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Whether it ran to its end.
    bool Attempt(const std::function<void()>& action) const {
        // An error must name the file it is about. Exceptions of other types are not caught and
        // fail the test.
        try {
            action();
            return true;
        } catch (const engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path_));
            return false;
        }
    }

    test::TempDir dir_;
    const std::string path_ = dir_.Write("Save", kOld);
};

TEST_F(Files, AWriteLeavesTheOldFileOrTheNewWhicheverOperationFails) {
    std::vector<std::string_view> operations;
    std::vector<std::string> warnings;
    const engine::ListenerId listener =
        engine::LogEvent().Add([&](const std::string& message, const std::string&, engine::LogType type) {
            warnings.push_back(fmt::format("{}: {}", engine::NameOf(type), message));
        });
    // Until a run has fewer than n operations, and so no failure.
    for (std::size_t n = 1; n <= operations.size() + 1; ++n) {
        SCOPED_TRACE(n);
        dir_.Write("Save", kOld);
        operations.clear();
        UseDisk([&](std::string_view operation) {
            // What a kill at this moment would leave.
            EXPECT_THAT(OnDisk(), AnyOf(kOld, kNew));
            operations.push_back(operation);
            return operations.size() == n;
        });
        const bool succeeded = Attempt([&] { engine::WriteFile(path_, kNew); });

        // Counted from 1, as n is. If the rename was never reached, the search gives the size plus
        // one, which the second condition below rules out.
        const std::size_t rename = std::ranges::find(operations, "rename") - operations.begin() + 1;
        const bool replaced = rename < n && rename <= operations.size();
        EXPECT_EQ(OnDisk(), replaced ? kNew : kOld);
        // Once the new file is in place the write has succeeded, even if its folder cannot be flushed.
        EXPECT_EQ(succeeded, replaced);
        // The two operations after the rename open and flush the folder. With the rename as
        // operation 10, a failure at 11 or 12 gives one warning, and one at 13, the closing, gives
        // none.
        const bool folder_failed = n == rename + 1 || n == rename + 2;
        EXPECT_EQ(warnings.size(), folder_failed ? 1U : 0U);
        EXPECT_THAT(std::exchange(warnings, {}), Each(AllOf(HasSubstr("Warning: "), HasSubstr(path_))));
        engine::SetDisk(nullptr);
        // The list holds just the file itself, so a failed write has also removed its draft.
        EXPECT_THAT(engine::ListFiles(dir_.Path()), ElementsAre(path_));
    }
    // The listener refers to local variables and must go before they do.
    engine::LogEvent().Remove(listener);
    // The last run had no failure, so its list is the full sequence. The content is written in
    // several pieces, whose repeated "write" entries are merged into one.
    operations.erase(std::unique(operations.begin(), operations.end()), operations.end());
    EXPECT_THAT(operations, ElementsAre("open", "write", "sync", "close", "rename", "open", "sync", "close"));
}

TEST_F(Files, AFailedReadIsNeitherAMissingFileNorAShortOne) {
    std::size_t count = 0;
    for (std::size_t n = 1; n <= count + 1; ++n) {
        SCOPED_TRACE(n);
        count = 0;
        UseDisk([&](std::string_view) { return ++count == n; });
        // Whether it ran to its end does not matter here. It may throw, but an answer that it does
        // give has to be the right one.
        Attempt([&] {
            EXPECT_TRUE(engine::FileExists(path_));
            EXPECT_EQ(engine::ReadFile(path_), kOld);
        });
    }
    engine::SetDisk(nullptr);
    EXPECT_FALSE(engine::FileExists(path_ + "2"));
    EXPECT_EQ(engine::ReadFile(path_ + "2"), std::nullopt);
}

TEST_F(Files, KeepingTheLastCharactersCutsNoneInTwo) {
    // Long enough for several reads from the end, and a read that starts inside a letter.
    std::string letters;
    for (int i = 0; i < 7000; ++i) {
        letters += "한";
    }
    // A Korean letter takes three bytes, and the count is in characters: the last 5 of the second
    // text are one such letter, a space and "new". In the long one, 6000 of 7000 letters are kept,
    // so 1000 letters or 3000 bytes go, and the dot in front shifts every letter by a byte.
    const struct {
        std::string text;
        std::size_t count;
        std::string kept;
    } cases[] = {
        {"short", 5, "short"},
        {"old 한글 new", 5, "글 new"},
        {"한", 0, ""},
        {"." + letters, 6000, letters.substr(3000)},
    };
    // Moves a few bytes at a time.
    UseDisk([](std::string_view) { return false; });
    for (const auto& [text, count, kept] : cases) {
        SCOPED_TRACE(count);
        dir_.Write("Save", text);
        engine::KeepLastChars(path_, count);
        EXPECT_EQ(OnDisk(), kept);
    }
    // A file that is missing is no error, and is not created either.
    engine::KeepLastChars(path_ + "2", 1);
    EXPECT_FALSE(engine::FileExists(path_ + "2"));
}

TEST_F(Files, AnAdditionThatFailsKeepsWhatIsYetToBeWritten) {
    int count = 0;
    // Just the writes are counted, and the third fails. The count then moves past 3, so the second
    // call succeeds on the same disk.
    UseDisk([&](std::string_view operation) { return operation == "write" && ++count == 3; });
    std::string bytes = " and more";
    EXPECT_FALSE(Attempt([&] { engine::AppendFile(path_, bytes); }));
    // What has been written is taken out of the caller's string, so the file and the string
    // together hold the whole text once. That is why the same string can be passed again without
    // doubling any of it.
    EXPECT_EQ(OnDisk() + bytes, std::string(kOld) + " and more");
    engine::AppendFile(path_, bytes);
    EXPECT_EQ(OnDisk(), std::string(kOld) + " and more");
    EXPECT_EQ(bytes, "");
}

TEST_F(Files, OnlyTheDraftsOfDeadProcessesAreClearedAway) {
    // No process has an ID this large.
    dir_.Write("Save.2000000000.tmp", "half a sa");
    // One has no process ID in its name and the other lacks the draft's ending, so neither counts
    // as a draft.
    const std::string others[] = {dir_.Write("Notes.tmp", ""), dir_.Write("Save.2000000000", "")};
    // Its draft belongs to this process, which is alive, and has to survive the clearing for the
    // commit to succeed.
    engine::FileWriter under_way(path_);
    engine::RemoveAbandonedDrafts(dir_.Path());
    under_way.Commit();
    EXPECT_THAT(engine::ListFiles(dir_.Path()), testing::UnorderedElementsAre(path_, others[0], others[1]));
}

TEST_F(Files, ASignalDoesNotEndATransfer) {
    int count = 0;
    UseDisk(
        [&](std::string_view operation) {
            // Every odd transfer is interrupted and every even one goes through, so each has to be
            // tried again to get to the end.
            return (operation == "read" || operation == "write") && ++count % 2 == 1;
        },
        EINTR);
    engine::WriteFile(path_, kNew);
    EXPECT_EQ(engine::ReadFile(path_), kNew);
}

}  // namespace
