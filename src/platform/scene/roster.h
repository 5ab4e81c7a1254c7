#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/lasting.h"

namespace engine {

// The running components of one kind, oldest first. They join in `OnEnable` and leave in `OnDisable`.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return Lasting<Roster>().members_; }

    static void Join(T* member) {
        auto& members = Lasting<Roster>().members_;
        members.insert(std::ranges::lower_bound(members, member->Id(), {}, &T::Id), member);
    }
    static void Leave(T* member) { std::erase(Lasting<Roster>().members_, member); }

private:
    std::vector<T*> members_;
};

}  // namespace engine
