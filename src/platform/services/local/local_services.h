// Stand-ins for every outside service, which need no network and no account and take no money.
#pragma once

#include <string>
#include <vector>

#include "platform/services/services.h"

namespace engine::local {

// The device must be configured, and the assets found: the canvas that the services draw on is made at once,
// and throws when it cannot be. Nothing is written until a service is used.
Services MakeServices();

// The rest looks at the services from their servers' side, for tests and tools, and throws when the services'
// folder cannot be used.

struct RecordedEvent {
    // "events", "sessions", "attribution" or "login".
    std::string service;
    std::string name;
    EventParameters parameters;
};

// Oldest first.
std::vector<RecordedEvent> RecordedEvents();
// Empty when that service was never told.
std::string RecordedSetting(const std::string& service, const std::string& key);

// How often the player has paid.
int CountCharges();

// The node of the player whom sign-ins are given for (accounts.h), such as "UserInfos". The text is not
// checked, so that it can be a damaged one. Writes land those held for the node first (nodes.h).
void PutCloudNode(const std::string& node, const std::string& text);
std::string GetCloudNode(const std::string& node);
// Adds an item at the end of the node's "Root" list and keeps whatever else the node holds, as the tool does
// with which items are posted to a player. Throws unless the node is missing or an object whose Root is a
// list, and unless the item is JSON. A node whose text is empty holds no items.
void PostToCloudNode(const std::string& node, const std::string& item);

}  // namespace engine::local
