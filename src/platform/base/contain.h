#pragma once

namespace engine {

// Logs the exception that is being handled.
void LogCurrentException() noexcept;

// Runs `call`; an exception ends only that call, and is logged. Tells whether it ran to its end.
template <class Call>
bool Contain(Call&& call) noexcept {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}  // namespace engine
