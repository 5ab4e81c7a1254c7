// Plain files. A file is only ever added to, or replaced whole: then a kill or a full disk leaves the old one
// or the new. Every failure throws an Error that names the file, but for a folder that cannot be flushed once
// a new file is in place, which is a warning.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Throws when the system cannot tell, so that a save out of reach is not taken for a first run.
bool FileExists(const std::string& path);

// Nothing when the file does not exist.
std::optional<std::string> ReadFile(const std::string& path);

// The folder must exist.
void WriteFile(const std::string& path, std::string_view bytes);

// Adds to the end of the file, which is made when missing; the folder must exist. Unlike a write, a kill can
// leave a part of the bytes. What reaches the file is taken from the front of the bytes, so that after a
// failure they hold what is yet to be written.
void AppendFile(const std::string& path, std::string& bytes);

// Keeps the last characters of a UTF-8 text, replacing the file whole when it holds more. A file of no more
// bytes than that is not read at all; a missing one stays missing.
void KeepLastChars(const std::string& path, std::size_t count);

void RemoveFile(const std::string& path);

// With its parents.
void MakeFolders(const std::string& path);

// The full paths of the files directly in the folder, in no order.
std::vector<std::string> ListFiles(const std::string& folder);

// The folder that holds the path, ending in "/".
std::string FolderOf(const std::string& path);

// Waits until the folder's entries, such as a file that was renamed into it, are on the disk. What has taken
// its place there cannot be taken back, so a failure is a warning that names the path.
void SyncFolderOf(const std::string& path);

// The same before a step that relies on those entries being on the disk: a failure throws an Error that
// names the path.
void RequireFolderSynced(const std::string& path);

// Removes the drafts that processes which were killed have left in the folder, as far as it can. Never
// throws.
void RemoveAbandonedDrafts(const std::string& folder);

// Writes a draft beside the file. The file itself changes only in Commit; a draft that is dropped is removed.
class FileWriter {
public:
    explicit FileWriter(std::string path);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    void Write(std::string_view bytes);

    // Waits until the draft is on the disk.
    void Flush();

    // Flushes the draft and puts it in the file's place. Once it is there, the write has succeeded: a folder
    // that cannot be flushed after it is only a warning.
    void Commit();

    // The same, but the folder is left to the caller to flush, once it has put several files in place.
    void CommitWithoutFolder();

private:
    std::string path_;
    std::string draft_path_;
    int draft_ = -1;
    bool committed_ = false;
};

}  // namespace engine
