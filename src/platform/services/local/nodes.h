// The cloud's nodes, as its server keeps them: one JSON text for each node and user, and the writes that are
// held up on their way to a node.
#pragma once

#include <optional>
#include <string>

#include "platform/services/local/database.h"

namespace engine::local {

// Each of these first lands the writes held for the node, oldest first, in one transaction with its own
// write: no write of another process comes between them.

// Replaces the node's text.
void ReplaceNode(Database& database, const std::string& node, const std::string& user,
                 const std::string& json);

// Replaces the node's text only while it is exactly `expected`, in one statement, so that a write of another
// process cannot come between. The empty text expects no node, or one whose text is empty. Tells whether it
// did.
bool ReplaceNodeIf(Database& database, const std::string& node, const std::string& user,
                   const std::string& expected, const std::string& json);

// Keeps a write, conditional on `expected` when that is given, to land just before the next write to the
// node. It is kept in the database, so that it lands also after the app that made it has died.
void HoldWrite(Database& database, const std::string& node, const std::string& user, const std::string& json,
               const std::optional<std::string>& expected);

}  // namespace engine::local
