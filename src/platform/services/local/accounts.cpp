/*
 * Keeps the player whom the sign-in sheet signs in, one choice for each run: SetAccount replaces
 * it and Account copies it out, both under the same mutex.
 */
#include "platform/services/local/accounts.h"

#include <mutex>

#include "platform/base/per_run.h"

namespace engine::local {
namespace {

struct Chosen {
    std::mutex mutex;
    std::string player = kPlayerId;
};

}  // namespace

void SetAccount(const std::string& player) {
    auto& chosen = PerRun<Chosen>();
    const std::lock_guard lock(chosen.mutex);
    chosen.player = player;
}

std::string Account() {
    auto& chosen = PerRun<Chosen>();
    const std::lock_guard lock(chosen.mutex);
    return chosen.player;
}

}  // namespace engine::local
