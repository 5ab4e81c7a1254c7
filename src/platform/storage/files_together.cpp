#include "platform/storage/files_together.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/disk.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kPendingSuffix = ".pending";
constexpr const char* kJournalName = "Change.journal";

std::string PendingPath(const std::string& path) {
    return path + std::string(kPendingSuffix);
}

std::string JournalIn(const std::string& folder) {
    return folder + (folder.ends_with('/') ? "" : "/") + kJournalName;
}

// The count of the files on its first line, then their names, one a line.
std::string JournalOf(const std::vector<FileContent>& files) {
    std::string text = fmt::format("{}\n", files.size());
    for (const FileContent& file : files) {
        // A path without a folder is a name already.
        text += file.path.substr(file.path.rfind('/') + 1) + '\n';
    }
    return text;
}

[[noreturn]] void ThrowDamaged(const std::string& journal, std::string_view reason) {
    throw Error(fmt::format("{}: it is damaged: {}", journal, reason));
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsCount(std::string_view line, std::size_t count) {
    std::size_t read = 0;
    const char* const end = line.data() + line.size();
    return std::from_chars(line.data(), end, read).ptr == end && read == count && count > 0;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

// The paths of the files that it names, each of which is in place or waiting to take its place.
std::vector<std::string> ReadJournal(const std::string& journal) {
    const std::string text = ReadFile(journal).value_or("");
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.empty() || !text.ends_with('\n') || !IsCount(lines.front(), lines.size() - 1)) {
        ThrowDamaged(journal, "its count does not match the files that it names");
    }
    std::vector<std::string> paths;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string path = FolderOf(journal) + std::string(lines[i]);
        if (!IsPlainName(lines[i]) || (!FileExists(PendingPath(path)) && !FileExists(path))) {
            ThrowDamaged(journal, fmt::format("line {} names no file of the change", i + 1));
        }
        paths.push_back(path);
    }
    return paths;
}

// A file that is no longer waiting has taken its place already.
void MoveIntoPlace(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FileExists(PendingPath(path))) {
            if (CurrentDisk().Rename(PendingPath(path), path) < 0) {
                throw Error(fmt::format("{}: cannot replace it: {}", path, std::strerror(errno)));
            }
        }
    }
}

// Only once the moves are on the disk: until then a power cut could bring a draft back, and the journal must
// be there to put it in place again. When it cannot go, it stays for the next change or start to end.
void EndChange(const std::string& journal) {
    RequireFolderSynced(journal);
    RemoveFile(journal);
}

void FinishChange(const std::string& journal) {
    MoveIntoPlace(ReadJournal(journal));
    EndChange(journal);
}

// The drafts' folder is flushed once they are all there.
void WritePending(const FileContent& file) {
    FileWriter writer(PendingPath(file.path));
    writer.Write(file.bytes);
    writer.CommitWithoutFolder();
}

// Once it is on the disk, the change is decided. No draft moves before that: a power cut could keep the moves
// and lose the journal, and then the next start would take the drafts that were left for litter.
void WriteJournal(const std::string& journal, const std::vector<FileContent>& files) {
    FileWriter writer(journal);
    writer.Write(JournalOf(files));
    writer.CommitWithoutFolder();
    RequireFolderSynced(journal);
}

std::vector<std::string> PathsOf(const std::vector<FileContent>& files) {
    std::vector<std::string> paths;
    for (const FileContent& file : files) {
        if (FolderOf(file.path) != FolderOf(files.front().path)) {
            throw Error(fmt::format("{}: cannot write it together with {}, which lies in another folder",
                                    file.path, files.front().path));
        }
        paths.push_back(file.path);
    }
    return paths;
}

}  // namespace

void WriteFilesTogether(const std::vector<FileContent>& files) {
    if (files.empty()) {
        return;
    }
    const std::vector<std::string> paths = PathsOf(files);
    const std::string journal = JournalIn(FolderOf(paths.front()));
    if (FileExists(journal)) {
        FinishChange(journal);
    }
    try {
        for (const FileContent& file : files) {
            WritePending(file);
        }
        // A journal that outlasted a power cut which its files did not would leave the old ones in place.
        RequireFolderSynced(paths.front());
        WriteJournal(journal, files);
    } catch (...) {
        // The journal first: while it is there, its drafts would take their files' places.
        CurrentDisk().Unlink(journal);
        for (const std::string& path : paths) {
            CurrentDisk().Unlink(PendingPath(path));
        }
        throw;
    }
    try {
        MoveIntoPlace(paths);
        EndChange(journal);
    } catch (const Error& error) {
        Log(LogType::kWarning, error.what());
    }
}

void FinishChangeBeside(const std::string& path) {
    if (const std::string journal = JournalIn(FolderOf(path)); FileExists(journal)) {
        FinishChange(journal);
    }
}

void FinishWritesTogether(const std::string& folder) {
    const std::string journal = JournalIn(folder);
    if (FileExists(journal)) {
        MoveIntoPlace(ReadJournal(journal));
        // Every file is in place, so the game can read them; the next change or save ends it.
        try {
            EndChange(journal);
        } catch (const Error& error) {
            Log(LogType::kWarning, error.what());
        }
    }
    // What a change left before its journal was in place never takes a file's place: the next change of
    // the file writes it anew. So it goes as far as it can.
    std::vector<std::string> paths;
    CurrentDisk().ListFiles(folder, paths);
    for (const std::string& path : paths) {
        if (path.ends_with(kPendingSuffix)) {
            CurrentDisk().Unlink(path);
        }
    }
}

}  // namespace engine
