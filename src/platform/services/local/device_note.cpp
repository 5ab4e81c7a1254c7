/*
 * Keeps a short text in memory and mirrors it to a file in the app's device folder. The
 * constructor reads the file once; from then on Get answers from memory, and Set changes memory
 * first, so a failed write costs only the copy on disk.
 */
#include "platform/services/local/device_note.h"

#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "platform/host/device.h"
#include "platform/services/local/conditions.h"
#include "platform/storage/files.h"

namespace engine::local {

DeviceNote::DeviceNote(const std::string& name)
    : path_(device::PersistentDataPath() + "/" + device::AppId() + "/Device/" + name) {
    Try([this] { text_ = ReadFile(path_).value_or(""); });
}

std::string DeviceNote::Get() const {
    const std::lock_guard lock(mutex_);
    return text_;
}

void DeviceNote::Set(const std::string& text) {
    const std::lock_guard lock(mutex_);
    text_ = text;
    Try([this] {
        MakeFolders(FolderOf(path_));
        // Comes before the write, so that the folder is closed to others when the text goes in.
        std::filesystem::permissions(FolderOf(path_), std::filesystem::perms::owner_all);
        WriteFile(path_, text_);
    });
}

std::string RandomKey() {
    std::random_device random;
    // The padding keeps the key at 32 digits: a part of 5 becomes 00000005.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace engine::local
