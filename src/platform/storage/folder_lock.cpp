#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/utf8.h"
#include "platform/storage/disk.h"

namespace engine {
namespace {

constexpr const char* kLockName = "InUse.lock";

// The lock goes with the last descriptor of its open file, so a run lets go of its folders at its end.
struct HeldFolders {
    std::vector<int> files;

    ~HeldFolders() {
        for (const int file : files) {
            CurrentDisk().Close(file);
        }
    }
};

void Warn(const std::string& path, const char* action) {
    Log(LogType::kWarning,
        fmt::format("{}: cannot {}: {}, so another copy of the app could use the folder too", path, action,
                    std::strerror(errno)));
}

}  // namespace

void HoldFolder(const std::string& folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + kLockName;
    if (CurrentDisk().MakeFolders(folder) < 0) {
        return Warn(folder, "make the folder");
    }
    // Reading is enough for the lock, and a lock file that is not writable still serves.
    const int file = CurrentDisk().Open(path, O_RDONLY | O_CREAT);
    if (file < 0) {
        return Warn(path, "make it");
    }
    if (CurrentDisk().Lock(file) < 0) {
        const int error = errno;
        CurrentDisk().Close(file);
        if (error == EWOULDBLOCK) {
            throw Error(fmt::format("{}: another copy of the app is running on this folder; close it first",
                                    Printable(folder)));
        }
        errno = error;
        return Warn(path, "lock it");
    }
    PerRun<HeldFolders>().files.push_back(file);
}

}  // namespace engine
