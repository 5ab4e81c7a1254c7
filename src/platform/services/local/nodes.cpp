#include "platform/services/local/nodes.h"

#include <algorithm>

namespace engine::local {
namespace {

void Replace(Database& database, const std::string& node, const std::string& user, const std::string& json) {
    database.Run("REPLACE INTO nodes VALUES (?, ?, ?)", {node, user, json});
}

bool ReplaceIf(Database& database, const std::string& node, const std::string& user,
               const std::string& expected, const std::string& json) {
    if (expected.empty()) {
        return !database
                    .Run(
                        "INSERT INTO nodes VALUES (?, ?, ?) ON CONFLICT (node, user) DO UPDATE SET json = "
                        "excluded.json WHERE json = '' RETURNING 1",
                        {node, user, json})
                    .empty();
    }
    return !database
                .Run("UPDATE nodes SET json = ? WHERE node = ? AND user = ? AND json = ? RETURNING 1",
                     {json, node, user, expected})
                .empty();
}

// Each held write is taken out in one statement, so that two processes cannot both land it. The caller lands
// them in the transaction of its own write, so that no other write comes between.
void LandHeldWrites(Database& database, const std::string& node, const std::string& user) {
    auto held = database.Run(
        "DELETE FROM held_writes WHERE node = ? AND user = ? RETURNING id, json, expected, conditional",
        {node, user});
    std::ranges::sort(held, {}, [](const Database::Row& row) { return std::stoll(row[0]); });
    for (const Database::Row& write : held) {
        // One whose node has moved on is refused, as it would have been in its time.
        if (write[3] == "1") {
            ReplaceIf(database, node, user, write[2], write[1]);
        } else {
            Replace(database, node, user, write[1]);
        }
    }
}

}  // namespace

void ReplaceNode(Database& database, const std::string& node, const std::string& user,
                 const std::string& json) {
    database.InOneTransaction([&] {
        LandHeldWrites(database, node, user);
        Replace(database, node, user, json);
    });
}

bool ReplaceNodeIf(Database& database, const std::string& node, const std::string& user,
                   const std::string& expected, const std::string& json) {
    bool is_replaced = false;
    database.InOneTransaction([&] {
        LandHeldWrites(database, node, user);
        is_replaced = ReplaceIf(database, node, user, expected, json);
    });
    return is_replaced;
}

void HoldWrite(Database& database, const std::string& node, const std::string& user, const std::string& json,
               const std::optional<std::string>& expected) {
    database.InOneTransaction([&] {
        LandHeldWrites(database, node, user);
        database.Run(
            "INSERT INTO held_writes (node, user, json, expected, conditional) VALUES (?, ?, ?, ?, ?)",
            {node, user, json, expected.value_or(""), expected ? "1" : "0"});
    });
}

}  // namespace engine::local
