/*
 * Passes file operations on to the system through virtual methods, which a replacement disk can
 * override. Most are one system call; the two for folders use std::filesystem and turn its error
 * codes back into errno.
 */
#include "platform/storage/disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

std::unique_ptr<Disk> replacement;

// Gives a std::error_code the POSIX form, so that callers can read errno after any operation.
// Success sets errno to 0.
int ToResult(const std::error_code& error) {
    errno = error.value();
    return error ? -1 : 0;
}

}  // namespace

int Disk::Open(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of programs that this process starts. The mode counts
    // only when O_CREAT makes the file, and the umask narrows it.
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

std::ptrdiff_t Disk::Read(int file, char* bytes, std::size_t size) {
    return ::read(file, bytes, size);
}

std::ptrdiff_t Disk::Write(int file, const char* bytes, std::size_t size) {
    return ::write(file, bytes, size);
}

std::int64_t Disk::Seek(int file, std::int64_t offset, int whence) {
    return ::lseek(file, offset, whence);
}

int Disk::Sync(int file) {
    return ::fsync(file);
}

int Disk::Close(int file) {
    return ::close(file);
}

int Disk::Access(const std::string& path) {
    return ::access(path.c_str(), F_OK);
}

int Disk::AccessToWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
}

int Disk::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int Disk::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

int Disk::Lock(int file) {
    // The lock belongs to the open file, so closing its last descriptor releases it.
    return ::flock(file, LOCK_EX | LOCK_NB);
}

int Disk::MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return ToResult(error);
}

int Disk::ListFiles(const std::string& folder, std::vector<std::string>& paths) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // An entry whose type cannot be read is left out and does not end the listing.
        if (std::error_code ignored; entry->is_regular_file(ignored)) {
            paths.push_back(entry->path().string());
        }
    }
    return ToResult(error);
}

Disk& CurrentDisk() {
    static Disk real;
    return replacement ? *replacement : real;
}

// Destroys the earlier replacement, so a reference from CurrentDisk must not be kept across this
// call.
void SetDisk(std::unique_ptr<Disk> disk) {
    replacement = std::move(disk);
}

}  // namespace engine
