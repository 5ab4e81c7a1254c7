// The cloud's nodes, as its server keeps them: one JSON text for each node and user.
#pragma once

#include <string>

#include "platform/services/local/database.h"

namespace engine::local {

// Replaces the node's text only while it is exactly `expected`, in one statement, so that a write of another
// process cannot come between. The empty text expects no node, or one whose text is empty. Tells whether it
// did.
bool ReplaceNodeIf(Database& database, const std::string& node, const std::string& user,
                   const std::string& expected, const std::string& json);

}  // namespace engine::local
