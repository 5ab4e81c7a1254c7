// A folder that the app can write in is held by one process, or the start does not go on.
#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/disk.h"
#include "support/faulty_disk.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// Locks only a file that is open for writing, as a network disk does.
struct NetworkDisk final : engine::Disk {
    std::set<int> writable;

    int Open(const std::string& path, int flags) override {
        const int file = Disk::Open(path, flags);
        if (file >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
            writable.insert(file);
        }
        return file;
    }
    int Close(int file) override {
        writable.erase(file);
        return Disk::Close(file);
    }
    int Lock(int file) override {
        if (!writable.contains(file)) {
            errno = EBADF;
            return -1;
        }
        return Disk::Lock(file);
    }
};

class FolderLock : public testing::Test {
protected:
    ~FolderLock() override { engine::LogEvent().Remove(listener_); }

    test::TempDir dir_;
    const std::string folder_ = (dir_.Path() / "saves").string();
    const std::string lock_ = folder_ + "/InUse.lock";
    std::vector<std::string> warnings_;
    engine::ListenerId listener_ =
        engine::LogEvent().Add([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::kWarning) {
                warnings_.push_back(message);
            }
        });
};

TEST_F(FolderLock, IsHeldWhereOnlyAFileOpenForWritingCanBeLocked) {
    engine::SetDisk(std::make_unique<NetworkDisk>());
    engine::HoldFolder(folder_);
    EXPECT_THAT(warnings_, IsEmpty());
    engine::SetDisk(nullptr);
    EXPECT_THAT([&] { engine::HoldFolder(folder_); },
                testing::ThrowsMessage<engine::Error>(HasSubstr("another copy of the app is running")));
}

// Nothing would keep a second copy off a folder that both can write in, so the start does not go on. Where
// this process can write nothing, it has nothing to lose, and plays on.
TEST_F(FolderLock, ALockThatCannotBeHeldStopsTheStartWhereTheFolderCanBeWritten) {
    const struct {
        int error;
        bool is_writable;
    } cases[] = {{EBADF, true}, {ENOLCK, true}, {EACCES, true}, {ENOLCK, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::strerror(each.error) +
                     std::string(each.is_writable ? ", writable" : ", read-only"));
        warnings_.clear();
        engine::SetDisk(std::make_unique<test::FaultyDisk>(
            [&](std::string_view operation) {
                return operation == "lock" || (operation == "write access" && !each.is_writable);
            },
            each.error));
        const auto hold = [&] { engine::HoldFolder(folder_); };
        if (each.is_writable) {
            EXPECT_THAT(hold,
                        testing::ThrowsMessage<engine::Error>(AllOf(HasSubstr(lock_ + ": cannot lock it"),
                                                                    HasSubstr(std::strerror(each.error)))));
        } else {
            EXPECT_NO_THROW(hold());
            EXPECT_THAT(warnings_, testing::ElementsAre(HasSubstr(lock_)));
        }
        EXPECT_FALSE(engine::IsFolderHeldElsewhere());
    }
}

TEST_F(FolderLock, AFolderInPlaceOfTheLockFileStopsTheStart) {
    fs::create_directories(lock_);
    EXPECT_THAT([&] { engine::HoldFolder(folder_); },
                testing::ThrowsMessage<engine::Error>(HasSubstr(lock_ + ": cannot open it: Is a directory")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
