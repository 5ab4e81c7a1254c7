/*
 * Writes what a service is told into the database, in the background. Add and Set only queue an
 * entry; Send drops it if analytics does not work when its turn comes, and a failed write is
 * logged and not repeated.
 */
#include "platform/services/local/ledger.h"

#include <nlohmann/json.hpp>

#include "platform/services/local/conditions.h"

namespace engine::local {
namespace {

void Send(std::function<void()> entry) {
    Later(Service::kAnalytics, [entry = std::move(entry)] {
        if (HealthOf(Service::kAnalytics) == Health::kWorks) {
            Try(entry);
        }
    });
}

}  // namespace

void Ledger::Add(const std::string& event, const EventParameters& parameters) const {
    // Copies the ledger and the parameters, as the entry runs on its own later. The time is taken
    // now, so it is that of the event and not of the write.
    Send([=, *this, time = Timestamp()] {
        auto json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters) {
            json[key] = value;
        }
        database_->Run("INSERT INTO events (time, service, name, parameters) VALUES (?, ?, ?, ?)",
                       {time, service_, event, json.dump()});
    });
}

void Ledger::Set(const EventParameters& settings) const {
    Send([=, *this] {
        for (const auto& [key, value] : settings) {
            // Relies on the table's column order: service, key, value.
            database_->Run("REPLACE INTO settings VALUES (?, ?, ?)", {service_, key, value});
        }
    });
}

}  // namespace engine::local
