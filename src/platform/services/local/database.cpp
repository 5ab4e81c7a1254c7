#include "platform/services/local/database.h"

#include <memory>
#include <utility>

#include <sqlite3.h>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/storage/files.h"

namespace engine::local {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// Runs at each opening, so every statement has to bear repeating. IF NOT EXISTS leaves an existing
// table as it is: a column added here does not reach a file that already has the table.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS charges (
        id INTEGER PRIMARY KEY, time INTEGER, product TEXT, currency TEXT, price TEXT, confirmed INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, user TEXT, permissions TEXT, expiry INTEGER);
    CREATE TABLE IF NOT EXISTS sign_ins (key TEXT PRIMARY KEY, user TEXT);
    CREATE TABLE IF NOT EXISTS nodes (node TEXT, user TEXT, json TEXT, PRIMARY KEY (node, user));
    CREATE TABLE IF NOT EXISTS held_writes (
        id INTEGER PRIMARY KEY, node TEXT, user TEXT, json TEXT, expected TEXT, conditional INTEGER);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, time INTEGER, service TEXT, name TEXT, parameters TEXT);
    CREATE TABLE IF NOT EXISTS settings (service TEXT, key TEXT, value TEXT, PRIMARY KEY (service, key));
)";

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Asked for before the byte count, because this call may convert the value to text and so
        // change its length. NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database() : folder_(device::ServicesPath()), path_(folder_ + "/services.db") {}

Database::~Database() {
    sqlite3_close_v2(connection_);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    const std::lock_guard lock(mutex_);
    if (!connection_) {
        Open();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Fail();
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view argument : arguments) {
        // A null pointer would bind NULL instead of empty text. SQLITE_STATIC makes no copy, which
        // works because the arguments outlive the statement.
        if (sqlite3_bind_text64(statement, ++index, argument.empty() ? "" : argument.data(), argument.size(),
                                SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
            Fail();
        }
    }
    std::vector<Row> rows;
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW) {
            Fail();
        }
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

// `steps` may call Run, as the mutex is recursive, but not this method, since SQLite refuses a
// BEGIN inside a transaction. It has to let Run's errors through: after one, the transaction is
// gone and another Run would work on a new connection.
void Database::InOneTransaction(const std::function<void()>& steps) {
    const std::lock_guard lock(mutex_);
    // Takes the write lock at once, so that no other writer's statement can come before the first of these.
    Run("BEGIN IMMEDIATE");
    try {
        steps();
        Run("COMMIT");
    } catch (...) {
        // A connection that failed was closed, and that took the transaction back already.
        if (connection_) {
            // Not through Run, whose own error would replace the one being thrown.
            sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void Database::Open() {
    MakeFolders(folder_);
    if (sqlite3_open(path_.c_str(), &connection_) != SQLITE_OK ||
        sqlite3_busy_timeout(connection_, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(connection_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail();
    }
}

void Database::Fail() {
    // Copied before the close, since the message belongs to the connection. The v2 close accepts
    // that Run's statement is finalized only as the exception unwinds.
    const std::string problem = sqlite3_errmsg(connection_);
    sqlite3_close_v2(std::exchange(connection_, nullptr));
    throw Error(path_ + ": " + problem);
}

std::string Timestamp() {
    return std::to_string(std::chrono::system_clock::to_time_t(clock::Now()));
}

}  // namespace engine::local
