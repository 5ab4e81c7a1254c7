/*
 * Remembers, per run, how the errors of unreadable saves begin, and knows a message as theirs by
 * that beginning alone.
 */
#include "platform/storage/unreadable_saves.h"

#include <algorithm>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/base/utf8.h"

namespace engine {
namespace {

// How their errors begin: a logged message is printable.
struct UnreadableSaves {
    std::vector<std::string> starts;
};

}  // namespace

void MarkSaveUnreadable(const std::string& path) {
    // The colon ends the path, so a mark on "save" does not match an error about "save2".
    PerRun<UnreadableSaves>().starts.push_back(Printable(path) + ": ");
}

bool IsAboutUnreadableSave(std::string_view message) {
    return std::ranges::any_of(PerRun<UnreadableSaves>().starts,
                               [&](const std::string& start) { return message.starts_with(start); });
}

}  // namespace engine
