/*
 * Hands a message to the engine's log under its type, but first throws for the two types it
 * refuses.
 */
#include "foundation/log.h"

#include "platform/base/error.h"

void CFunc::DoShowLog(engine::LogType a_eLogType, std::string_view a_oLog) {
    if (a_eLogType == engine::LogType::kAssert || a_eLogType == engine::LogType::kException) {
        throw engine::Error(Format("there is no log function for the type {0}", engine::NameOf(a_eLogType)));
    }
    engine::Log(a_eLogType, a_oLog);
}
