#pragma once

#include <string>

#include "platform/services/local/stand_ins.h"

namespace engine::local {

// Keeps what one service is told, where a developer can read it. Keys and tokens are never entered.
class Ledger {
public:
    Ledger(SharedDatabase database, std::string service)
        : database_(std::move(database)), service_(std::move(service)) {}

    void Add(const std::string& event, const EventParameters& parameters = {}) const;
    // Each replaces the setting of its name.
    void Set(const EventParameters& settings) const;

private:
    const SharedDatabase database_;
    const std::string service_;
};

inline std::string OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace engine::local
