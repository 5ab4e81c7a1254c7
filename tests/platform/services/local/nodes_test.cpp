// A write that was held up lands where it was made: before every write that was made after it.
#include "platform/services/local/nodes.h"

#include <functional>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/base/error.h"
#include "platform/host/device.h"
#include "support/paths.h"

namespace {

namespace local = engine::local;
using Row = local::Database::Row;

// Run once, just after the next statement of any connection that ends outside a transaction: so another
// process's write comes between two transactions of the app's.
std::function<void()>& AtNextCommit() {
    static std::function<void()> write;
    return write;
}

int OnStatementDone(unsigned, void*, void* statement, void*) {
    if (sqlite3_get_autocommit(sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement)))) {
        if (const std::function<void()> write = std::exchange(AtNextCommit(), nullptr)) {
            write();
        }
    }
    return 0;
}

int WatchCommits(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, OnStatementDone, nullptr);
}

using EntryPoint = void (*)();

// The services' folder, and the watch on every connection that opens while it lasts.
struct WatchedServices {
    explicit WatchedServices(const test::TempDir& dir) {
        engine::device::Configure({.services_dir = dir.Path().string()});
        sqlite3_auto_extension(reinterpret_cast<EntryPoint>(WatchCommits));
    }
    ~WatchedServices() {
        AtNextCommit() = nullptr;
        sqlite3_cancel_auto_extension(reinterpret_cast<EntryPoint>(WatchCommits));
    }
};

class Nodes : public testing::Test {
protected:
    Nodes() {
        // What the node held, in turn.
        app_.Run("CREATE TABLE history (json TEXT)");
        app_.Run(
            "CREATE TRIGGER inserted AFTER INSERT ON nodes BEGIN INSERT INTO history VALUES (NEW.json); END");
        app_.Run(
            "CREATE TRIGGER updated AFTER UPDATE ON nodes BEGIN INSERT INTO history VALUES (NEW.json); END");
        other_process_.Run("SELECT 1");
    }

    std::vector<Row> History() { return app_.Run("SELECT json FROM history ORDER BY rowid"); }

    test::TempDir dir_;
    WatchedServices services_{dir_};
    local::Database app_;
    local::Database other_process_;
};

// However the app writes the node, the held write lands with its write, as one: the other process's write,
// made once the app's first transaction is over, comes after both, never between them.
TEST_F(Nodes, AHeldWriteLandsInOneTransactionWithTheWriteThatLetsItLand) {
    const struct {
        const char* what;
        std::function<void(local::Database&)> write;
    } cases[] = {
        {"a write",
         [](local::Database& database) { local::ReplaceNode(database, "Node", "player", "mine"); }},
        {"a write while the node is as read",
         [](local::Database& database) { local::ReplaceNodeIf(database, "Node", "player", "held", "mine"); }},
        {"a write that is held in turn",
         [](local::Database& database) {
             local::HoldWrite(database, "Node", "player", "mine", std::nullopt);
         }},
    };
    for (const auto& [what, write] : cases) {
        SCOPED_TRACE(what);
        app_.Run("DELETE FROM nodes");
        app_.Run("DELETE FROM history");
        local::HoldWrite(app_, "Node", "player", "held", std::nullopt);
        AtNextCommit() = [&] { local::ReplaceNode(other_process_, "Node", "player", "later"); };
        write(app_);
        EXPECT_EQ(History(), (std::vector<Row>{{"held"}, {"mine"}, {"later"}}));
    }
}

// A write that fails after the held ones were taken out, as in a process that dies there, lands none of them.
TEST_F(Nodes, AHeldWriteStaysHeldUntilTheWriteThatLetsItLandDoes) {
    app_.Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON nodes WHEN NEW.json = 'refused' BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    local::HoldWrite(app_, "Node", "player", "held", std::nullopt);
    EXPECT_THROW(local::ReplaceNode(app_, "Node", "player", "refused"), engine::Error);
    EXPECT_THAT(History(), testing::IsEmpty());
    local::ReplaceNode(app_, "Node", "player", "mine");
    EXPECT_EQ(History(), (std::vector<Row>{{"held"}, {"mine"}}));
}

}  // namespace
