#include "platform/services/local/local_services.h"

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/nodes.h"
#include "platform/services/local/overlay.h"
#include "platform/services/local/stand_ins.h"

namespace engine::local {
namespace {

std::string FirstValue(const std::vector<Database::Row>& rows) {
    return rows.empty() ? "" : rows[0][0];
}

}  // namespace

Services MakeServices() {
    MakeOverlay();
    const auto database = std::make_shared<Database>();
    return {
        .store = MakeStore(database),
        .ads = MakeAdNetwork(),
        .login = MakeLoginProvider(database),
        .cloud = MakeCloud(database),
        .events = MakeEventAnalytics(database),
        .sessions = MakeSessionAnalytics(database),
        .attribution = MakeAttribution(database),
        .crashes = MakeCrashReports(database),
        .usage = MakeUsageStatistics(database),
        .native = MakeNativePlugin(),
        .share = MakeShareSheet(),
    };
}

std::vector<RecordedEvent> RecordedEvents() {
    std::vector<RecordedEvent> events;
    for (const auto& row : Database().Run("SELECT service, name, parameters FROM events ORDER BY id")) {
        RecordedEvent& event = events.emplace_back(RecordedEvent{row[0], row[1], {}});
        const auto parameters = nlohmann::ordered_json::parse(row[2]);
        for (const auto& [key, value] : parameters.items()) {
            event.parameters.emplace_back(key, value);
        }
    }
    return events;
}

std::string RecordedSetting(const std::string& service, const std::string& key) {
    return FirstValue(
        Database().Run("SELECT value FROM settings WHERE service = ? AND key = ?", {service, key}));
}

int CountCharges() {
    return std::stoi(FirstValue(Database().Run("SELECT count(*) FROM charges")));
}

void PutCloudNode(const std::string& node, const std::string& text) {
    Database database;
    ReplaceNode(database, node, Account(), text);
}

std::string GetCloudNode(const std::string& node) {
    return FirstValue(
        Database().Run("SELECT json FROM nodes WHERE node = ? AND user = ?", {node, Account()}));
}

// Whatever the game writes meanwhile stays: the item goes in anew after it.
void PostToCloudNode(const std::string& node, const std::string& item) {
    Database database;
    const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(item, nullptr, false);
    if (entry.is_discarded()) {
        throw Error("the item to post is not JSON: " + item);
    }
    for (;;) {
        const std::string text = GetCloudNode(node);
        auto posted = text.empty() ? nlohmann::ordered_json::object()
                                   : nlohmann::ordered_json::parse(text, nullptr, false);
        if (!posted.is_object() || (posted.contains("Root") && !posted["Root"].is_array())) {
            throw Error("the node " + node + " is not an object with a list of items: " + text);
        }
        posted["Root"].push_back(entry);
        if (ReplaceNodeIf(database, node, Account(), text, posted.dump())) {
            return;
        }
    }
}

}  // namespace engine::local
