#pragma once

#include <functional>

#include "platform/services/task.h"

// A background task that is being waited for.
struct STTaskInfo {
    engine::Task m_oTask;
    std::function<void(const engine::Task&)> m_oCallback;
};

namespace CAccessExtension {

// Whether it ended well.
inline bool ExIsComplete(const engine::Task& a_oSender) {
    return a_oSender.GetStatus() == engine::Task::Status::kSucceeded;
}

// Whether it ended well, and with its result.
template <class T>
bool ExIsComplete(const engine::TaskOf<T>& a_oSender) {
    return ExIsComplete(static_cast<const engine::Task&>(a_oSender)) && a_oSender.Result().has_value();
}

}  // namespace CAccessExtension
