// The one seam between the app's files and the system, so that a test can fail any single operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Each operation answers as its POSIX namesake does: -1 with errno set when it fails.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int Open(const std::string& path, int flags);
    virtual std::ptrdiff_t Read(int file, char* bytes, std::size_t size);
    virtual std::ptrdiff_t Write(int file, const char* bytes, std::size_t size);
    virtual std::int64_t Seek(int file, std::int64_t offset, int whence);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Access(const std::string& path);
    // Whether this process may write there: access's, with W_OK and the effective user.
    virtual int AccessToWrite(const std::string& path);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    // An exclusive lock of the open file, refused at once when another open of it holds one: flock's.
    virtual int Lock(int file);

    // With its parents; a folder that exists is no failure.
    virtual int MakeFolders(const std::string& path);

    // The paths of the folder's regular files.
    virtual int ListFiles(const std::string& folder, std::vector<std::string>& paths);
};

Disk& CurrentDisk();

// Null brings the real disk back.
void SetDisk(std::unique_ptr<Disk> disk);

}  // namespace engine
