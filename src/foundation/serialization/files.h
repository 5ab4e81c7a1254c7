// Files by full path, and text resources by resource path. A write leaves the old file or the new one, never
// half of either, and every error names its file. "Security" means Base64 and nothing more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/files.h"

struct STWriteOpts {
    bool m_bIsAutoCreateDir = true;

    // First copies the old file to "<backup folder>/<name> (<time>).<extension>". The folder keeps 50 copies.
    bool m_bIsAutoBackup = false;

    // Beside the file; "Backup" when empty.
    std::string m_oBackupDirName;
};

namespace CAccess {

// What is written takes the file's place when the stream is committed.
engine::FileWriter GetWriteStream(const std::string& a_oFilePath, const STWriteOpts& a_stOpts = {});

}  // namespace CAccess

namespace CFunc {

// Each does nothing for an empty path.
void WriteBytes(const std::string& a_oFilePath, std::string_view a_oBytes, const STWriteOpts& a_stOpts = {});
void WriteSecurityBytes(const std::string& a_oFilePath, std::string_view a_oBytes,
                        const STWriteOpts& a_stOpts = {});
void WriteStr(const std::string& a_oFilePath, std::string_view a_oStr, const STWriteOpts& a_stOpts = {});

void WriteBytes(engine::FileWriter& a_oStream, std::string_view a_oBytes, bool a_bIsFlush = true);
void WriteSecurityBytes(engine::FileWriter& a_oStream, std::string_view a_oBytes);
void WriteStr(engine::FileWriter& a_oStream, std::string_view a_oStr, bool a_bIsFlush = true);

// A file or resource that does not exist gives no bytes, and the empty text.
std::optional<std::string> ReadBytes(const std::string& a_oFilePath);
std::optional<std::string> ReadSecurityBytes(const std::string& a_oFilePath);
std::string ReadStr(const std::string& a_oFilePath);

std::optional<std::string> ReadBytesFromRes(const std::string& a_oFilePath);
std::optional<std::string> ReadSecurityBytesFromRes(const std::string& a_oFilePath);
std::string ReadStrFromRes(const std::string& a_oFilePath);
std::string ReadSecurityStrFromRes(const std::string& a_oFilePath);

}  // namespace CFunc
