#include "platform/services/local/nodes.h"

namespace engine::local {

bool ReplaceNodeIf(Database& database, const std::string& node, const std::string& user,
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

}  // namespace engine::local
