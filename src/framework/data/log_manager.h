#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "platform/base/log.h"

// Keeps every error, failed assertion and exception in Log.txt, across launches. The oldest text goes when
// the log has outgrown its limit at a launch.
class CLogManager : public CSingleton<CLogManager> {
public:
    void OnCreate() override;
    void OnTeardown() override;

    // An entry that cannot be written stays in memory, and is written with the next.
    void OnReceiveLog(const std::string& a_oCondition, const std::string& a_oStackTrace,
                      engine::LogType a_eLogType);

private:
    // The entries that have not reached the file yet.
    std::string m_oUnwrittenStr;
    engine::ListenerId m_nListenerID = 0;
};
