// Files written as one change are all old or all new, whichever operation fails, wherever a kill cuts the
// write or its recovery short.
#include "platform/storage/files_together.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "support/faulty_disk.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;

using State = std::map<std::string, std::optional<std::string>>;

class FilesTogether : public testing::Test {
protected:
    FilesTogether() { engine::MakeFolders(folder_); }
    ~FilesTogether() override {
        engine::SetDisk(nullptr);
        fs::current_path(working_folder_);
    }

    // C is a file that the change makes.
    const State kOld = {{"A", "the old A"}, {"B", "the old B"}, {"C", std::nullopt}};
    const State kNew = {{"A", "the new and longer A"}, {"B", "B"}, {"C", "the new C"}};

    std::string PathOf(const std::string& name) const { return prefix_ + name; }

    // From now on the files are named without their folder, from within it.
    void NameFromWithin() {
        fs::current_path(folder_);
        prefix_.clear();
    }

    void Lay(const State& state) const {
        for (const std::string& path : engine::ListFiles(folder_)) {
            engine::RemoveFile(path);
        }
        for (const auto& [name, bytes] : state) {
            if (bytes) {
                engine::WriteFile(folder_ + "/" + name, *bytes);
            }
        }
    }

    std::vector<engine::FileContent> Change(const State& state) const {
        std::vector<engine::FileContent> files;
        for (const auto& [name, bytes] : state) {
            files.push_back({PathOf(name), bytes.value_or("")});
        }
        return files;
    }

    State OnDisk() const {
        State state;
        for (const auto& [name, bytes] : kOld) {
            state[name] = engine::ReadFile(PathOf(name));
        }
        return state;
    }

    // What the change may leave besides its files: the drafts of a process that was killed, which the next
    // start clears away.
    std::vector<std::string> Litter() const {
        std::vector<std::string> litter;
        for (const std::string& path : engine::ListFiles(folder_)) {
            if (!kOld.contains(path.substr(path.rfind('/') + 1)) && !path.ends_with(".tmp")) {
                litter.push_back(path);
            }
        }
        return litter;
    }

    void FailEachOperationInTurn() const;

    // Runs it on a disk that fails where `fails` says, and tells whether it ran to its end.
    static bool Attempt(const std::function<void()>& action, test::FaultyDisk::Fails fails) {
        engine::SetDisk(std::make_unique<test::FaultyDisk>(std::move(fails), EIO));
        bool is_done = true;
        try {
            action();
        } catch (const engine::Error&) {
            is_done = false;
        }
        engine::SetDisk(nullptr);
        return is_done;
    }

    const fs::path working_folder_ = fs::current_path();
    test::TempDir dir_;
    // The change's folder, in one that it must leave alone.
    const std::string folder_ = (dir_.Path() / "saves").string();
    std::string prefix_ = folder_ + "/";
};

// Whether the files are named by their full paths, or by bare names from within their folder.
TEST_F(FilesTogether, AFailureBeforeTheJournalChangesNothingAndOneAfterItIsFinished) {
    for (const bool is_bare : {false, true}) {
        SCOPED_TRACE(is_bare ? "bare names" : "full paths");
        if (is_bare) {
            NameFromWithin();
        }
        FailEachOperationInTurn();
    }
}

void FilesTogether::FailEachOperationInTurn() const {
    const std::string journal = PathOf("Change.journal");
    State next = kNew;
    next["A"] = "A";
    int count = 0;
    int finished_later = 0;
    // Until a run has fewer than n operations, and so no failure.
    for (int n = 1; n <= count + 1; ++n) {
        SCOPED_TRACE(n);
        Lay(kOld);
        count = 0;
        std::string error;
        const auto write = [&] {
            try {
                engine::WriteFilesTogether(Change(kNew));
            } catch (const engine::Error& thrown) {
                error = thrown.what();
            }
        };
        Attempt(write, [&](std::string_view) { return ++count == n; });
        State expected = error.empty() ? kNew : kOld;
        if (!error.empty()) {
            EXPECT_THAT(error, AnyOf(HasSubstr(PathOf("A")), HasSubstr(PathOf("B")), HasSubstr(PathOf("C")),
                                     HasSubstr(journal)));
            EXPECT_EQ(OnDisk(), kOld);
        } else if (engine::FileExists(journal)) {
            // A file could not take its place. The next change finishes this one first.
            ++finished_later;
            engine::WriteFilesTogether({{PathOf("A"), "A"}});
            expected = next;
            EXPECT_EQ(OnDisk(), next);
        }
        engine::FinishWritesTogether(folder_);
        EXPECT_EQ(OnDisk(), expected);
        EXPECT_THAT(Litter(), testing::IsEmpty());
    }
    EXPECT_GT(finished_later, 0);
}

TEST_F(FilesTogether, AKillAtAnyStepOfTheWriteOrOfItsRecoveryLeavesAllOldOrAllNew) {
    int write_steps = 0;
    Attempt([&] { engine::WriteFilesTogether(Change(kNew)); },
            [&](std::string_view) {
                ++write_steps;
                return false;
            });
    std::vector<bool> is_new;
    for (int n = 0; n <= write_steps; ++n) {
        SCOPED_TRACE(n);
        // Until the recovery has no more steps to be killed at.
        for (int m = 0, recovery_steps = 1; m <= recovery_steps; ++m) {
            SCOPED_TRACE(m);
            Lay(kOld);
            int count = 0;
            Attempt([&] { engine::WriteFilesTogether(Change(kNew)); },
                    [&](std::string_view) { return ++count > n; });
            recovery_steps = 0;
            Attempt([&] { engine::FinishWritesTogether(folder_); },
                    [&](std::string_view) { return ++recovery_steps > m; });
            engine::FinishWritesTogether(folder_);
            EXPECT_THAT(OnDisk(), AnyOf(kOld, kNew));
            EXPECT_THAT(Litter(), testing::IsEmpty());
            if (m == 0) {
                is_new.push_back(OnDisk() == kNew);
            }
            EXPECT_EQ(OnDisk() == kNew, is_new.back());
        }
    }
    // The change is decided at one step, and only a write that ran to its end reports success.
    EXPECT_TRUE(std::ranges::is_sorted(is_new));
    EXPECT_FALSE(is_new.front());
    EXPECT_TRUE(is_new.back());
}

// A journal that names a file outside its folder, too, where one is waiting to take its place.
TEST_F(FilesTogether, ADamagedJournalIsNamedAndLeftWithWhatItNames) {
    const std::string journals[] = {
        "", "1\n", "2\nA\n", "1\nA", "1\nA\nB\n", "x\nA\n", "0\n", "1\n../A\n", "1\nD\n", "1\n\n",
    };
    const std::string outside = dir_.Write("A.pending", "the A outside");
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        Lay(kOld);
        engine::WriteFile(PathOf("A.pending"), "the new A");
        engine::WriteFile(PathOf("Change.journal"), journal);
        EXPECT_THAT([&] { engine::FinishWritesTogether(folder_); },
                    testing::ThrowsMessage<engine::Error>(
                        HasSubstr(fmt::format("{}: it is damaged", PathOf("Change.journal")))));
        EXPECT_EQ(OnDisk(), kOld);
        EXPECT_EQ(engine::ReadFile(PathOf("A.pending")), "the new A");
        EXPECT_EQ(engine::ReadFile(PathOf("Change.journal")), journal);
        EXPECT_EQ(engine::ReadFile(outside), "the A outside");
        EXPECT_FALSE(engine::FileExists((dir_.Path() / "A").string()));
    }
}

// Each step waits for the flush that it relies on. The drafts' folder is on the disk before the journal takes
// its place, else a power cut could keep the journal and lose a draft's name, so that its file stayed old
// while the others turned new. The journal is on the disk before a draft moves, else a power cut could keep
// some moves and lose the journal, and the next start would clear the other drafts away. Up to then a flush
// that fails fails the change, as a failed save does. The journal goes only after the moves are on the disk:
// when that flush fails, it stays, and the next start ends the change.
TEST_F(FilesTogether, EachStepWaitsForTheFlushThatItReliesOn) {
    const std::string draft = fmt::format(".{}.tmp", getpid());
    const std::string folder = folder_ + "/";
    const std::string journal = PathOf("Change.journal");
    const std::vector<std::string> order = {PathOf("A.pending") + draft,
                                            PathOf("B.pending") + draft,
                                            PathOf("C.pending") + draft,
                                            folder,
                                            journal + draft,
                                            folder,
                                            folder};
    // The flushes up to that of the journal's folder.
    const std::size_t before_moves = 6;
    for (std::size_t failed = 0; failed <= order.size(); ++failed) {
        SCOPED_TRACE(failed);
        Lay(kOld);
        std::size_t syncs = 0;
        auto disk = std::make_unique<test::FaultyDisk>(
            [&](std::string_view operation) { return operation == "sync" && syncs++ == failed; }, EIO);
        const test::FaultyDisk& seen = *disk;
        engine::SetDisk(std::move(disk));
        bool is_done = true;
        try {
            engine::WriteFilesTogether(Change(kNew));
        } catch (const engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder_));
            is_done = false;
        }
        const std::size_t count = failed < before_moves ? failed + 1 : order.size();
        EXPECT_EQ(seen.Synced(), std::vector(order.begin(), order.begin() + count));
        engine::SetDisk(nullptr);
        EXPECT_EQ(is_done, failed >= before_moves);
        EXPECT_EQ(OnDisk(), is_done ? kNew : kOld);
        EXPECT_EQ(engine::FileExists(journal), failed == order.size() - 1);
        // A start whose flush fails too reads the new files, and leaves the journal to the next one.
        EXPECT_TRUE(Attempt([&] { engine::FinishWritesTogether(folder_); },
                            [](std::string_view operation) { return operation == "sync"; }));
        EXPECT_EQ(OnDisk(), is_done ? kNew : kOld);
        EXPECT_EQ(engine::FileExists(journal), failed == order.size() - 1);
        engine::FinishWritesTogether(folder_);
        EXPECT_EQ(OnDisk(), is_done ? kNew : kOld);
        EXPECT_THAT(Litter(), testing::IsEmpty());
    }
}

}  // namespace
