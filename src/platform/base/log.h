// The engine's log. An exception never crosses the engine: where the engine calls out, it is caught and
// logged.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/event.h"

namespace engine {

enum class LogType { kMessage, kWarning, kError, kAssert, kException };

// "Log", "Warning", "Error", "Assert" or "Exception".
const char* NameOf(LogType type);

// Raised on the main thread for every entry: (message, stack trace, type). The message is printable text
// (`Printable`), whatever bytes of a file it quotes, so the log file, standard error and the note on screen
// all get text. What a listener itself logs or throws is not raised again.
Event<const std::string&, const std::string&, LogType>& LogEvent();

// May be called from any thread.
void Log(LogType type, std::string_view message);

}  // namespace engine
