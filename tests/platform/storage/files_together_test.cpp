// Files written as one change are all old or all new, whichever operation fails, wherever a kill cuts the
// write or its recovery short.
#include "platform/storage/files_together.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "support/faulty_disk.h"
#include "support/paths.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;

using State = std::map<std::string, std::optional<std::string>>;

class FilesTogether : public testing::Test {
protected:
    ~FilesTogether() override { engine::SetDisk(nullptr); }

    // C is a file that the change makes.
    const State kOld = {{"A", "the old A"}, {"B", "the old B"}, {"C", std::nullopt}};
    const State kNew = {{"A", "the new and longer A"}, {"B", "B"}, {"C", "the new C"}};

    std::string PathOf(const std::string& name) const { return (dir_.Path() / name).string(); }

    void Lay(const State& state) const {
        for (const std::string& path : engine::ListFiles(dir_.Path())) {
            engine::RemoveFile(path);
        }
        for (const auto& [name, bytes] : state) {
            if (bytes) {
                dir_.Write(name, *bytes);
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
        for (const std::string& path : engine::ListFiles(dir_.Path())) {
            if (!kOld.contains(path.substr(path.rfind('/') + 1)) && !path.ends_with(".tmp")) {
                litter.push_back(path);
            }
        }
        return litter;
    }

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

    test::TempDir dir_;
};

TEST_F(FilesTogether, AFailureBeforeTheJournalChangesNothingAndOneAfterItIsFinished) {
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
        engine::FinishWritesTogether(dir_.Path());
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
            Attempt([&] { engine::FinishWritesTogether(dir_.Path()); },
                    [&](std::string_view) { return ++recovery_steps > m; });
            engine::FinishWritesTogether(dir_.Path());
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

TEST_F(FilesTogether, ADamagedJournalIsNamedAndLeftWithWhatItNames) {
    const std::string journals[] = {
        "", "1\n", "2\nA\n", "1\nA", "1\nA\nB\n", "x\nA\n", "0\n", "1\n../A\n", "1\nD\n", "1\n\n",
    };
    for (const std::string& journal : journals) {
        SCOPED_TRACE(journal);
        Lay(kOld);
        dir_.Write("A.pending", "the new A");
        dir_.Write("Change.journal", journal);
        EXPECT_THAT([&] { engine::FinishWritesTogether(dir_.Path()); },
                    testing::ThrowsMessage<engine::Error>(
                        HasSubstr(fmt::format("{}: it is damaged", PathOf("Change.journal")))));
        EXPECT_EQ(OnDisk(), kOld);
        EXPECT_EQ(engine::ReadFile(PathOf("A.pending")), "the new A");
        EXPECT_EQ(engine::ReadFile(PathOf("Change.journal")), journal);
    }
}

}  // namespace
