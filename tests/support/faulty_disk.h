// A disk on which any operation can fail: a single one, or every one after a kill.
#pragma once

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/disk.h"

namespace test {

// Asks before each operation whether it is to fail, and moves only a few bytes at a time. An operation that
// fails has no effect. It keeps the order in which files and folders were flushed.
class FaultyDisk final : public engine::Disk {
public:
    using Fails = std::function<bool(std::string_view operation)>;

    FaultyDisk(Fails fails, int error) : fails_(std::move(fails)), error_(error) {}

    // The path of each file or folder that was asked to be flushed, as it was opened, in order.
    const std::vector<std::string>& Synced() const { return synced_; }

    int Open(const std::string& path, int flags) override {
        const int file = Fault("open") ? -1 : Disk::Open(path, flags);
        if (file >= 0) {
            opened_[file] = path;
        }
        return file;
    }
    std::ptrdiff_t Read(int file, char* bytes, std::size_t size) override {
        return Fault("read") ? -1 : Disk::Read(file, bytes, std::min(size, kChunk));
    }
    std::ptrdiff_t Write(int file, const char* bytes, std::size_t size) override {
        return Fault("write") ? -1 : Disk::Write(file, bytes, std::min(size, kChunk));
    }
    int Sync(int file) override {
        synced_.push_back(opened_[file]);
        return Fault("sync") ? -1 : Disk::Sync(file);
    }
    // The descriptor is gone even when closing fails.
    int Close(int file) override { return Disk::Close(file) < 0 || Fault("close") ? -1 : 0; }
    int Access(const std::string& path) override { return Fault("access") ? -1 : Disk::Access(path); }
    int AccessToWrite(const std::string& path) override {
        return Fault("write access") ? -1 : Disk::AccessToWrite(path);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fault("rename") ? -1 : Disk::Rename(from, to);
    }
    int Unlink(const std::string& path) override { return Fault("unlink") ? -1 : Disk::Unlink(path); }
    int Lock(int file) override { return Fault("lock") ? -1 : Disk::Lock(file); }
    int ListFiles(const std::string& folder, std::vector<std::string>& paths) override {
        return Fault("list") ? -1 : Disk::ListFiles(folder, paths);
    }

private:
    static constexpr std::size_t kChunk = 4;

    bool Fault(std::string_view operation) {
        const bool fails = fails_(operation);
        errno = fails ? error_ : 0;
        return fails;
    }

    Fails fails_;
    int error_;
    std::map<int, std::string> opened_;
    std::vector<std::string> synced_;
};

}  // namespace test
