// A save file is the Base64 text of a record's MessagePack bytes, and nothing else. A file that is missing or
// unreadable throws an engine::Error that names it.
#pragma once

#include <optional>
#include <string>

#include "foundation/serialization/conversions.h"
#include "foundation/serialization/files.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/files_together.h"
#include "platform/storage/unreadable_saves.h"

namespace CFunc {

// Runs a step that works on a file's content, and puts the file's name in front of its error.
template <class TStep>
decltype(auto) NameFileInErrors(const std::string& a_oFilePath, TStep a_oStep) {
    try {
        return a_oStep();
    } catch (const std::exception& oError) {
        throw engine::Error(a_oFilePath + ": " + oError.what());
    }
}

template <class T>
T DecodeFile(const std::string& a_oFilePath, const std::optional<std::string>& a_oBytes,
             T (*a_oDecode)(std::string_view)) {
    if (!a_oBytes) {
        throw engine::Error(a_oFilePath + ": there is no such file");
    }
    return NameFileInErrors(a_oFilePath, [&] { return a_oDecode(*a_oBytes); });
}

// Does nothing for an empty path.
template <class T>
void WriteMsgPackObj(const std::string& a_oFilePath, T&& a_tObj, bool a_bIsAutoBackup = false,
                     bool a_bIsSecurity = true) {
    if (!a_oFilePath.empty()) {
        WriteBytes(
            a_oFilePath,
            a_bIsSecurity ? CExtension::ExToMsgPackBase64Str(a_tObj) : CExtension::ExToMsgPackBytes(a_tObj),
            {.m_bIsAutoBackup = a_bIsAutoBackup});
    }
}

// For records that live on in memory, and are written whole by their next save: a failure is logged, so that
// the player is told, and does not cut short whatever the game was doing.
template <class TWrite>
bool TrySave(TWrite a_oWrite) {
    try {
        a_oWrite();
        return true;
    } catch (const engine::Error& oError) {
        engine::Log(engine::LogType::kError, std::string("The game cannot be saved. ") + oError.what());
        return false;
    }
}

// A change of several records that could not be ended, its files not all in place or not yet on the disk, is
// finished first: else the next start would put its older file over this one.
template <class T>
bool TryWriteMsgPackObj(const std::string& a_oFilePath, T& a_tObj) {
    return TrySave([&] {
        engine::FinishChangeBeside(a_oFilePath);
        WriteMsgPackObj(a_oFilePath, a_tObj);
    });
}

// A record's save file as WriteMsgPackObj writes it, for one of several written together.
template <class T>
engine::FileContent SaveFileOf(const std::string& a_oFilePath, T& a_tObj) {
    return {a_oFilePath, CExtension::ExToMsgPackBase64Str(a_tObj)};
}

// A save that cannot be read is marked as such, for the note that stops the start.
template <class T>
T ReadMsgPackObj(const std::string& a_oFilePath, bool a_bIsSecurity = true) {
    try {
        return DecodeFile(a_oFilePath,
                          a_bIsSecurity ? ReadSecurityBytes(a_oFilePath) : ReadBytes(a_oFilePath),
                          CExtension::ExMsgPackBytesToObj<T>);
    } catch (...) {
        engine::MarkSaveUnreadable(a_oFilePath);
        throw;
    }
}

template <class T>
T ReadMsgPackObjFromRes(const std::string& a_oFilePath, bool a_bIsSecurity = false) {
    return DecodeFile(a_oFilePath,
                      a_bIsSecurity ? ReadSecurityBytesFromRes(a_oFilePath) : ReadBytesFromRes(a_oFilePath),
                      CExtension::ExMsgPackBytesToObj<T>);
}

template <class T>
T ReadMsgPackJSONObjFromRes(const std::string& a_oFilePath, bool a_bIsSecurity = false) {
    return DecodeFile(a_oFilePath,
                      a_bIsSecurity ? ReadSecurityBytesFromRes(a_oFilePath) : ReadBytesFromRes(a_oFilePath),
                      CExtension::ExMsgPackJSONStrToObj<T>);
}

}  // namespace CFunc
