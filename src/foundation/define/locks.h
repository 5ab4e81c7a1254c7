#pragma once

#include <mutex>

namespace KCDefine {

// Guards the main loop's callback queue, the one thing that other threads touch. A queued callback may post
// another, hence recursive.
inline std::recursive_mutex U_LOCK_OBJ_SCHEDULE_M_UPDATE;

inline std::recursive_mutex U_LOCK_OBJ_COMMON;
inline std::recursive_mutex U_LOCK_OBJ_TASK_M_UPDATE;

}  // namespace KCDefine
