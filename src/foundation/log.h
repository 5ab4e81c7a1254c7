#pragma once

#include <string_view>

#include "foundation/values/format.h"
#include "platform/base/log.h"

namespace CFunc {

// For messages, warnings and errors. Assertions and exceptions are the engine's to log: those throw.
void DoShowLog(engine::LogType a_eLogType, std::string_view a_oLog);

template <class... TArgs>
void ShowLogWarning(std::string_view a_oFmt, const TArgs&... a_tArgs) {
    DoShowLog(engine::LogType::kWarning, Format(a_oFmt, a_tArgs...));
}

}  // namespace CFunc
