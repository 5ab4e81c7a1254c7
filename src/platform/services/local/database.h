// The stand-in services' records: what their servers would keep, as one SQLite file in the services' folder.
#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine::local {

class Database {
public:
    using Row = std::vector<std::string>;

    // The file is made and opened on first use.
    Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // One statement, with `arguments` for its question marks. May be called from any thread. Throws an Error
    // that names the file, and tries afresh the next time.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    // Runs the statements that `steps` runs as one transaction, which no write of another thread or process
    // comes between. What they throw takes them all back.
    void InOneTransaction(const std::function<void()>& steps);

private:
    void Open();
    [[noreturn]] void Fail();

    const std::string folder_;
    const std::string path_;
    // A transaction holds it across its statements.
    std::recursive_mutex mutex_;
    sqlite3* connection_ = nullptr;
};

// The clock's time as the records keep it: seconds since 1970.
std::string Timestamp();

}  // namespace engine::local
