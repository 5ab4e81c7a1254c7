#include "framework/data/log_manager.h"

#include "foundation/define/file_paths.h"
#include "foundation/values/date_time.h"
#include "foundation/values/format.h"
#include "framework/core/scene_manager.h"
#include "platform/storage/files.h"

namespace {

constexpr std::size_t MAX_LOG_LENGTH = 100'000'000;
constexpr const char* ENTRY_FMT =
    "[{0}]\nLogType: {1}\nCondition: {2}\nStackTrace:\n{3}==============================\n\n";

// Counts in UTF-8 characters, so that none is cut in two.
void KeepLast(std::string& a_oStr, std::size_t a_nLength) {
    if (a_oStr.size() <= a_nLength) {
        return;
    }
    std::size_t nStart = a_oStr.size();
    while (nStart > 0 && a_nLength > 0) {
        const bool bIsContinuation = (a_oStr[--nStart] & 0xC0) == 0x80;
        a_nLength -= bIsContinuation ? 0 : 1;
    }
    a_oStr.erase(0, nStart);
}

}  // namespace

// The limit is kept here, once, so that each entry costs no more than its own bytes.
void CLogManager::OnCreate() {
    CSingleton::OnCreate();
    // First: a log that cannot be read must not be added to.
    engine::KeepLastChars(KCDefine::B_DATA_P_LOG(), MAX_LOG_LENGTH);
    m_nListenerID = engine::LogEvent().Add(engine::Bind(this, &CLogManager::OnReceiveLog));
}

void CLogManager::OnTeardown() {
    CSingleton::OnTeardown();
    if (CSceneManager::IsAwake() || CSceneManager::IsAppRunning()) {
        engine::LogEvent().Remove(m_nListenerID);
    }
}

void CLogManager::OnReceiveLog(const std::string& a_oCondition, const std::string& a_oStackTrace,
                               engine::LogType a_eLogType) {
    if (a_eLogType < engine::LogType::kError) {
        return;
    }
    m_oUnwrittenStr += CFunc::Format(ENTRY_FMT, CExtension::ExToLongStr(CAccess::Now()),
                                     engine::NameOf(a_eLogType), a_oCondition, a_oStackTrace);
    KeepLast(m_oUnwrittenStr, MAX_LOG_LENGTH);
    // The engine does not log what a log listener throws, so a failed write does not come back here.
    engine::MakeFolders(engine::FolderOf(KCDefine::B_DATA_P_LOG()));
    engine::AppendFile(KCDefine::B_DATA_P_LOG(), m_oUnwrittenStr);
}
