#include "server/Database.h"

#include <fcntl.h>
#include <unistd.h>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// In WAL mode a commit is in the system's hands before it returns, so it outlives the process. A power cut may take
// back the last commits but cannot damage the file.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uuid TEXT NOT NULL UNIQUE,
        identity_hash TEXT NOT NULL UNIQUE,
        proof_hash TEXT NOT NULL,
        name TEXT UNIQUE COLLATE NOCASE,        -- null until the player is created
        profile TEXT NOT NULL DEFAULT '{}',     -- the account record, as JSON
        passes TEXT NOT NULL DEFAULT '{}',      -- what the operator granted, as JSON
        ban_reason TEXT,                        -- null unless banned
        last_row_id INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS records (
        id INTEGER PRIMARY KEY,                 -- keeps a table's rows in the order they were first written
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        family TEXT NOT NULL,
        key INTEGER NOT NULL,
        body TEXT NOT NULL,
        UNIQUE (account, family, key)
    );
    CREATE TABLE IF NOT EXISTS mails (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        title TEXT NOT NULL,
        content TEXT NOT NULL,
        item INTEGER NOT NULL,
        count INTEGER NOT NULL,
        sent INTEGER NOT NULL,
        due INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS mails_by_account ON mails (account);
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// SQLite gives its side files the permissions of the database, so that is made first, for the owner only.
// An existing one is left unopened: closing it would drop the locks of this process's other connections.
std::string PrivateFile(const std::filesystem::path& path) {
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); file >= 0)
        close(file);
    return path;
}

} // namespace

Database::Database(const std::filesystem::path& data) try
    : _connection(PrivateFile(FileIn(data)), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS) {
    _connection.exec(SCHEMA);
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", FileIn(data).string(), error.what()));
}

std::int64_t SystemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

} // namespace server
