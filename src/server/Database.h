#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

/// One connection to the data folder's database, for one thread at a time. Several processes may have it open.
/// Values reach SQL only as bound parameters. Every failure throws.
class Database {
public:
    static std::filesystem::path FileIn(const std::filesystem::path& data) { return data / "duskring.db"; }

    /// Makes the database when the folder has none.
    explicit Database(const std::filesystem::path& data);

    /// Rolls back unless it is committed.
    SQLite::Transaction Begin() { return SQLite::Transaction(_connection, SQLite::TransactionBehavior::IMMEDIATE); }

    template <class... Values>
    SQLite::Statement Query(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(_connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Run(const std::string& sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of the first row, or empty text when there is no row.
    template <class... Values>
    std::string Text(const std::string& sql, const Values&... values) {
        auto query = Query(sql, values...);
        return query.executeStep() ? query.getColumn(0).getString() : std::string();
    }

    /// A switch that the operator sets; empty when it is off.
    std::string Setting(const char* name) { return Text("SELECT value FROM settings WHERE name = ?", name); }
    void SetSetting(const char* name, const std::string& value) {
        Run("REPLACE INTO settings VALUES (?, ?)", name, value);
    }

private:
    SQLite::Database _connection;
};

/// Seconds since 1970 by the system clock.
std::int64_t SystemTime();

} // namespace server
