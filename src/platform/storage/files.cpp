/*
 * Reads files, and replaces them by way of a draft, so that a reader finds the old content or the
 * new but no mixture. FileWriter fills a draft beside the target, then flushes it, closes it,
 * renames it over the target and syncs the folder, in that order. WriteFile and KeepLastChars go
 * through it, while AppendFile writes in place. System calls on files go through CurrentDisk, and
 * most failures become an Error that carries errno's text.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/disk.h"

namespace engine {
namespace {

constexpr std::string_view kDraftSuffix = ".tmp";
constexpr std::size_t kChunkSize = 16384;

template <class T>
T Check(T result, const char* action, const std::string& path) {
    // The message reads errno, so nothing that may change it can come between the failed call and
    // this check.
    if (result < 0) {
        throw Error(fmt::format("{}: cannot {}: {}", path, action, std::strerror(errno)));
    }
    return result;
}

bool IsMissing(int result) {
    return result < 0 && errno == ENOENT;
}

bool IsInterrupted(std::ptrdiff_t result) {
    return result < 0 && errno == EINTR;
}

// For a descriptor that nothing was written through, so that closing it cannot lose anything.
struct ReadDescriptor {
    int file;

    ~ReadDescriptor() { CurrentDisk().Close(file); }
};

void Warn(const char* action, const std::string& path) {
    Log(LogType::kWarning, fmt::format("{}: cannot {}: {}", path, action, std::strerror(errno)));
}

// Fills exactly `size` bytes, as one read may bring fewer: 100 may come as 60 and then 40. Callers
// take the size from the file itself, so an early end is an error.
void ReadAll(const ReadDescriptor& source, char* bytes, std::size_t size, const std::string& path) {
    while (size > 0) {
        const std::ptrdiff_t read = CurrentDisk().Read(source.file, bytes, size);
        if (read == 0) {
            throw Error(fmt::format("{}: cannot read it: it ended early", path));
        }
        if (!IsInterrupted(read)) {
            bytes += Check(read, "read it", path);
            size -= static_cast<std::size_t>(read);
        }
    }
}

void SeekTo(const ReadDescriptor& source, std::int64_t offset, const std::string& path) {
    Check(CurrentDisk().Seek(source.file, offset, SEEK_SET), "read it", path);
}

bool IsContinuation(char byte) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the last `count` characters start, found from the end; 0 when the file has no more than those.
std::int64_t FindLastChars(const ReadDescriptor& source, std::int64_t size, std::size_t count,
                           const std::string& path) {
    std::array<char, kChunkSize> chunk;
    std::int64_t start = size;
    while (start > 0 && count > 0) {
        // Goes back a chunk at a time: from 40000 the chunks start at 23616, 7232 and 0, unless
        // enough characters are found sooner.
        const std::int64_t chunk_start = std::max<std::int64_t>(0, start - kChunkSize);
        auto left = static_cast<std::size_t>(start - chunk_start);
        SeekTo(source, chunk_start, path);
        ReadAll(source, chunk.data(), left, path);
        while (left > 0 && count > 0) {
            // A character is counted at its first byte, so `left` stops where one starts. For the
            // bytes 61 C3 A9 and a count of 1, A9 is passed over, C3 is counted, and `left` ends
            // at 1. A character cut by a chunk's edge is counted in the earlier chunk.
            count -= IsContinuation(chunk[--left]) ? 0 : 1;
        }
        start = chunk_start + static_cast<std::int64_t>(left);
    }
    return start;
}

// A draft is "<file>.<process ID>.tmp".
bool IsAbandonedDraft(std::string_view path) {
    if (!path.ends_with(kDraftSuffix)) {
        return false;
    }
    path.remove_suffix(kDraftSuffix.size());
    // "save.json.4321.tmp" gives the ID "4321".
    const std::string_view id = path.substr(path.rfind('.') + 1);
    pid_t writer = 0;
    const char* const end = id.data() + id.size();
    // The whole ID must be digits; an empty or too large one leaves `writer` at 0 and is refused.
    // It must be positive, because kill takes 0 and negative numbers for groups of processes.
    // Signal 0 only asks whether the process exists. ESRCH says that it does not, while EPERM
    // means that it runs under another user, so its draft stays.
    return std::from_chars(id.data(), end, writer).ptr == end && writer > 0 && ::kill(writer, 0) < 0 &&
           errno == ESRCH;
}

// What it could not do, or null.
const char* TrySyncFolderOf(const std::string& path) {
    const int file = CurrentDisk().Open(FolderOf(path), O_RDONLY | O_DIRECTORY);
    if (file < 0) {
        return "open its folder";
    }
    // Some file systems have no such operation for folders.
    const bool failed = CurrentDisk().Sync(file) < 0 && errno != EINVAL;
    // Closing may change errno, which the callers put into their message.
    const int error = errno;
    CurrentDisk().Close(file);
    errno = error;
    return failed ? "flush its folder" : nullptr;
}

}  // namespace

bool FileExists(const std::string& path) {
    const int result = CurrentDisk().Access(path);
    // Only ENOENT counts as absent. Any other failure throws, so that a file that cannot be looked
    // up is not taken for a missing one.
    return !IsMissing(result) && Check(result, "look it up", path) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = CurrentDisk().Open(path, O_RDONLY);
    if (IsMissing(file)) {
        return std::nullopt;
    }
    const ReadDescriptor source{Check(file, "open it", path)};
    std::string bytes;
    std::array<char, kChunkSize> chunk;
    // Only 0, the end of the file, ends the loop. A failure is -1, which counts as true, so it
    // reaches the test below and is retried or thrown.
    while (const std::ptrdiff_t size = CurrentDisk().Read(source.file, chunk.data(), chunk.size())) {
        if (!IsInterrupted(size)) {
            bytes.append(chunk.data(), Check(size, "read it", path));
        }
    }
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    FileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

void AppendFile(const std::string& path, std::string& bytes) {
    const int file = Check(CurrentDisk().Open(path, O_WRONLY | O_CREAT | O_APPEND), "add to it", path);
    std::ptrdiff_t size = 0;
    while (!bytes.empty() && (size >= 0 || IsInterrupted(size))) {
        size = CurrentDisk().Write(file, bytes.data(), bytes.size());
        // Written bytes leave the caller's buffer at once. After a failure it holds just the rest,
        // and another call does not add anything twice.
        bytes.erase(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(size, 0)));
    }
    // The close may overwrite the errno of a failed write, which the last check still needs.
    const int error = errno;
    Check(CurrentDisk().Close(file), "close it", path);
    errno = error;
    Check(size, "add to it", path);
}

void KeepLastChars(const std::string& path, std::size_t count) {
    const int file = CurrentDisk().Open(path, O_RDONLY);
    if (IsMissing(file)) {
        return;
    }
    const ReadDescriptor source{Check(file, "open it", path)};
    const std::int64_t size = Check(CurrentDisk().Seek(source.file, 0, SEEK_END), "read it", path);
    // Every character takes a byte at least.
    const std::int64_t start =
        std::cmp_less_equal(size, count) ? 0 : FindLastChars(source, size, count, path);
    // Nothing is to be cut, so the file is not rewritten.
    if (start == 0) {
        return;
    }
    // The draft is a file of its own, so the source can still be read until Commit.
    FileWriter writer(path);
    SeekTo(source, start, path);
    std::array<char, kChunkSize> chunk;
    for (std::int64_t left = size - start; left > 0;) {
        const auto part = static_cast<std::size_t>(std::min<std::int64_t>(left, kChunkSize));
        ReadAll(source, chunk.data(), part, path);
        writer.Write({chunk.data(), part});
        left -= static_cast<std::int64_t>(part);
    }
    writer.Commit();
}

void RemoveFile(const std::string& path) {
    Check(CurrentDisk().Unlink(path), "remove it", path);
}

void MakeFolders(const std::string& path) {
    Check(CurrentDisk().MakeFolders(path), "make the folder", path);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    Check(CurrentDisk().ListFiles(folder, paths), "list the folder", folder);
    return paths;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so that "/a" gives "/" and not an empty path.
    return slash == path.npos ? "./" : path.substr(0, slash + 1);
}

// A rename outlasts a power cut only once its folder is on the disk.
void SyncFolderOf(const std::string& path) {
    // When Commit calls this, the new file is already in place, so a failure is logged and not
    // thrown.
    if (const char* failed = TrySyncFolderOf(path)) {
        Warn(failed, path);
    }
}

void RequireFolderSynced(const std::string& path) {
    if (const char* failed = TrySyncFolderOf(path)) {
        Check(-1, failed, path);
    }
}

void RemoveAbandonedDrafts(const std::string& folder) {
    std::vector<std::string> paths;
    // Failures are passed over here: the paths that were listed are still gone through, and a
    // draft that stays does not affect its file.
    CurrentDisk().ListFiles(folder, paths);
    for (const std::string& path : paths) {
        if (IsAbandonedDraft(path)) {
            CurrentDisk().Unlink(path);
        }
    }
}

// The process ID keeps two running copies of the app out of each other's drafts.
FileWriter::FileWriter(std::string path)
    : path_(std::move(path)), draft_path_(fmt::format("{}.{}{}", path_, ::getpid(), kDraftSuffix)) {
    // O_TRUNC empties a draft left by an earlier process that had the same ID. The error names the
    // target, not the draft.
    draft_ = Check(CurrentDisk().Open(draft_path_, O_WRONLY | O_CREAT | O_TRUNC), "write it", path_);
}

// Without a commit the draft is removed and the target keeps its old content. After a failed
// rename draft_ is already -1, so only the unlink remains.
FileWriter::~FileWriter() {
    if (draft_ >= 0) {
        CurrentDisk().Close(draft_);
    }
    if (!committed_) {
        CurrentDisk().Unlink(draft_path_);
    }
}

void FileWriter::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::ptrdiff_t size = CurrentDisk().Write(draft_, bytes.data(), bytes.size());
        if (!IsInterrupted(size)) {
            // A write may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(Check(size, "write it", path_));
        }
    }
}

void FileWriter::Flush() {
    Check(CurrentDisk().Sync(draft_), "flush it", path_);
}

void FileWriter::Commit() {
    CommitWithoutFolder();
    SyncFolderOf(path_);
}

void FileWriter::CommitWithoutFolder() {
    // The flush comes before the rename. Otherwise the new name could reach the disk before the
    // bytes, and a power cut would leave a damaged file in place of the old one.
    Flush();
    // draft_ becomes -1 before the check can throw, so the destructor does not close the
    // descriptor again, when its number may already belong to another file.
    Check(CurrentDisk().Close(std::exchange(draft_, -1)), "close it", path_);
    Check(CurrentDisk().Rename(draft_path_, path_), "replace it", path_);
    committed_ = true;
}

}  // namespace engine
