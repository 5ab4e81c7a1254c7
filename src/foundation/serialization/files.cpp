/*
 * Writes files whole, with a copy of the old one if asked, and reads files and text resources back
 * as bytes, text or decoded Base64. The writers that take a path all end in one WriteBytes, which
 * opens a stream through CAccess::GetWriteStream, writes and commits. Those that take a stream
 * leave the commit to their caller. A missing file passes through the byte readers as an empty
 * optional and becomes empty text in the string readers.
 */
#include "foundation/serialization/files.h"

#include <algorithm>

#include "foundation/serialization/record_files.h"
#include "foundation/values/date_time.h"
#include "foundation/values/format.h"
#include "foundation/values/text.h"
#include "platform/assets/text_asset.h"

namespace {

constexpr std::size_t kMaxNumBackups = 50;

// The time in a backup's name sorts the oldest first.
void MakeRoomForBackup(const std::string& a_oDirPath) {
    std::vector<std::string> oPathList = engine::ListFiles(a_oDirPath);
    std::ranges::sort(oPathList, std::greater());
    // The copies of one file now stand newest first. Indexes 0 to 48 stay and 49 onwards go, so a
    // folder with 50 copies loses its oldest and the new copy makes it 50 again.
    for (std::size_t i = kMaxNumBackups - 1; i < oPathList.size(); ++i) {
        engine::RemoveFile(oPathList[i]);
    }
}

void BackUp(const std::string& a_oFilePath, const std::string& a_oBackupDirName) {
    const auto oBytes = engine::ReadFile(a_oFilePath);
    // The first write of a file has no old content to copy.
    if (!oBytes) {
        return;
    }
    // The time is written without slashes or colons because it becomes part of a file name.
    const std::string oStamp = CFunc::Format("{0} ({1})", CAccessExtension::ExGetFileName(a_oFilePath, false),
                                             CExtension::ExToStr(CAccess::Now(), "yyyy_MM_dd HH_mm_ss"));
    const std::string oDirPath =
        engine::FolderOf(a_oFilePath) + (a_oBackupDirName.empty() ? "Backup" : a_oBackupDirName);
    const std::string oBackupPath =
        oDirPath + "/" +
        CAccessExtension::ExGetReplaceFileNamePath(CAccessExtension::ExGetFileName(a_oFilePath), oStamp);

    engine::MakeFolders(oDirPath);
    // Two backups within one second get the same name. The first copy is kept, and no older one is
    // removed for the second.
    if (!engine::FileExists(oBackupPath)) {
        MakeRoomForBackup(oDirPath);
        engine::WriteFile(oBackupPath, *oBytes);
    }
}

// A missing file has to be sorted out here, since DecodeFile would throw for it. An error in the
// decoding gets the file's name in front.
std::optional<std::string> DecodeBase64(const std::string& a_oFilePath,
                                        const std::optional<std::string>& a_oText) {
    return a_oText ? std::optional(CFunc::DecodeFile(a_oFilePath, a_oText, Packing::FromBase64))
                   : std::nullopt;
}

}  // namespace

engine::FileWriter CAccess::GetWriteStream(const std::string& a_oFilePath, const STWriteOpts& a_stOpts) {
    if (a_stOpts.m_bIsAutoCreateDir) {
        engine::MakeFolders(engine::FolderOf(a_oFilePath));
    }
    // The copy is made when the stream is opened, not when it is committed, so it is there even if
    // the write is given up.
    if (a_stOpts.m_bIsAutoBackup) {
        BackUp(a_oFilePath, a_stOpts.m_oBackupDirName);
    }
    return engine::FileWriter(a_oFilePath);
}

namespace CFunc {

void WriteBytes(const std::string& a_oFilePath, std::string_view a_oBytes, const STWriteOpts& a_stOpts) {
    if (!a_oFilePath.empty()) {
        engine::FileWriter oStream = CAccess::GetWriteStream(a_oFilePath, a_stOpts);
        oStream.Write(a_oBytes);
        // Without the commit the old file would stay in place.
        oStream.Commit();
    }
}

void WriteSecurityBytes(const std::string& a_oFilePath, std::string_view a_oBytes,
                        const STWriteOpts& a_stOpts) {
    // Base64 makes 4 characters of every 3 bytes and pads the last group, so 10 bytes are stored
    // as 16 characters.
    WriteBytes(a_oFilePath, Packing::ToBase64(a_oBytes), a_stOpts);
}

void WriteStr(const std::string& a_oFilePath, std::string_view a_oStr, const STWriteOpts& a_stOpts) {
    WriteBytes(a_oFilePath, a_oStr, a_stOpts);
}

void WriteBytes(engine::FileWriter& a_oStream, std::string_view a_oBytes, bool a_bIsFlush) {
    a_oStream.Write(a_oBytes);
    // A flush does not replace the commit, which is still due from whoever opened the stream.
    if (a_bIsFlush) {
        a_oStream.Flush();
    }
}

void WriteSecurityBytes(engine::FileWriter& a_oStream, std::string_view a_oBytes) {
    // Each call is encoded and padded on its own: two calls of one byte give 8 characters, where
    // one call of two bytes gives 4.
    WriteBytes(a_oStream, Packing::ToBase64(a_oBytes));
}

void WriteStr(engine::FileWriter& a_oStream, std::string_view a_oStr, bool a_bIsFlush) {
    WriteBytes(a_oStream, a_oStr, a_bIsFlush);
}

std::optional<std::string> ReadBytes(const std::string& a_oFilePath) {
    return engine::ReadFile(a_oFilePath);
}

std::optional<std::string> ReadSecurityBytes(const std::string& a_oFilePath) {
    return DecodeBase64(a_oFilePath, ReadBytes(a_oFilePath));
}

std::string ReadStr(const std::string& a_oFilePath) {
    // A missing file and an empty one look the same here; ReadBytes tells them apart.
    return ReadBytes(a_oFilePath).value_or("");
}

std::optional<std::string> ReadBytesFromRes(const std::string& a_oFilePath) {
    auto oFile = engine::resources::Read(a_oFilePath, engine::TextAsset::kExtensions);
    return oFile ? std::optional(std::move(oFile->bytes)) : std::nullopt;
}

std::optional<std::string> ReadSecurityBytesFromRes(const std::string& a_oFilePath) {
    return DecodeBase64(a_oFilePath, ReadBytesFromRes(a_oFilePath));
}

std::string ReadStrFromRes(const std::string& a_oFilePath) {
    return ReadBytesFromRes(a_oFilePath).value_or("");
}

std::string ReadSecurityStrFromRes(const std::string& a_oFilePath) {
    // Only the missing resource is smoothed over: text that does not decode still throws.
    return ReadSecurityBytesFromRes(a_oFilePath).value_or("");
}

}  // namespace CFunc
