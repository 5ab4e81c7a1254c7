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
    bool is_refused = false;

    ~HeldFolders() {
        for (const int file : files) {
            CurrentDisk().Close(file);
        }
    }
};

// With errno set by what could not be done.
void Warn(const std::string& path, const char* action) {
    Log(LogType::kWarning,
        fmt::format("{}: cannot {}: {}, so another copy of the app could use the folder too", path, action,
                    std::strerror(errno)));
}

// A folder that this process cannot write in is left unguarded: it saves nothing there that another copy
// could spoil.
void CannotHold(const std::string& folder, const std::string& path, const char* action) {
    const int error = errno;
    if (CurrentDisk().AccessToWrite(folder) < 0) {
        errno = error;
        return Warn(path, action);
    }
    throw Error(fmt::format("{}: cannot {}: {}, so nothing would keep another copy of the app off the folder",
                            Printable(path), action, std::strerror(error)));
}

// Some file systems lock only a file that is open for writing. One that cannot be written still serves a
// folder where this process can write nothing either.
int OpenLockFile(const std::string& path) {
    const int file = CurrentDisk().Open(path, O_RDWR | O_CREAT);
    return file >= 0 ? file : CurrentDisk().Open(path, O_RDONLY | O_CREAT);
}

}  // namespace

void HoldFolder(const std::string& folder) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + kLockName;
    if (CurrentDisk().MakeFolders(folder) < 0) {
        return Warn(folder, "make the folder");
    }
    const int file = OpenLockFile(path);
    if (file < 0) {
        return CannotHold(folder, path, "open it");
    }
    if (CurrentDisk().Lock(file) < 0) {
        const int error = errno;
        CurrentDisk().Close(file);
        if (error == EWOULDBLOCK) {
            PerRun<HeldFolders>().is_refused = true;
            throw Error(fmt::format("{}: another copy of the app is running on this folder; close it first",
                                    Printable(folder)));
        }
        errno = error;
        return CannotHold(folder, path, "lock it");
    }
    PerRun<HeldFolders>().files.push_back(file);
}

bool IsFolderHeldElsewhere() {
    return PerRun<HeldFolders>().is_refused;
}

}  // namespace engine
