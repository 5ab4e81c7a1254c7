/*
 * Turns log calls and caught exceptions into one event, raised on the main thread; entries from
 * other threads are posted there first.
 */
#include "platform/base/log.h"

#include <utility>

#include "platform/base/error.h"
#include "platform/base/lasting.h"
#include "platform/base/threads.h"
#include "platform/base/utf8.h"

namespace engine {
namespace {

struct LogState {
    Event<const std::string&, const std::string&, LogType> event;
    // Set while listeners run. An entry that a listener logs meanwhile on the main thread is
    // dropped, which prevents endless recursion.
    bool raising = false;
};

void Raise(const std::string& message, const std::string& trace, LogType type) {
    if (!IsMainThread()) {
        // Captures copies, since the caller's strings may be gone when this runs.
        PostToMainThread([=] { Raise(message, trace, type); });
        return;
    }
    auto& state = Lasting<LogState>();
    if (!std::exchange(state.raising, true)) {
        state.event.Raise(message, trace, type);
        state.raising = false;
    }
}

}  // namespace

const char* NameOf(LogType type) {
    constexpr const char* kNames[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    // The value of `LogType` is the index, so both lists must keep the same order.
    return kNames[static_cast<int>(type)];
}

Event<const std::string&, const std::string&, LogType>& LogEvent() {
    return Lasting<LogState>().event;
}

void Log(LogType type, std::string_view message) {
    Raise(Printable(message), type >= LogType::kError ? StackTrace().Text() : "", type);
}

void LogCurrentException() noexcept {
    try {
        // Rethrows to learn the type, so this must run while an exception is being handled;
        // otherwise the program terminates.
        throw;
    } catch (const Error& error) {
        Raise(Printable(error.what()), error.Trace().Text(), LogType::kException);
    } catch (const std::exception& error) {
        Log(LogType::kException, error.what());
    } catch (...) {
        Log(LogType::kException, "unknown exception");
    }
}

}  // namespace engine
