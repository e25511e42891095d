#include "engine/storage/StoreFile.h"

#include <sqlite3.h>

namespace Engine {

namespace {

/// Long enough to outwait a backup tool's glance, short enough not to look like a hang.
constexpr int kLockWaitMilliseconds = 250;

// The value column has no type, so that SQLite keeps the text "7" and the integer 7 apart.
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL;"
                               "PRAGMA synchronous = FULL;"
                               "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const KeyValueStore::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, index, *number);
    return BindText(statement, index, std::get<std::string>(value));
}

} // namespace

Result<KeyValueStore::Values> StoreFile::Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    m_Database.reset(database);
    m_WasOpened = Check(opened);
    if (!m_WasOpened)
        return Failure{m_Error};
    if (sqlite3_db_readonly(database, "main") == 1)
        return Failure{"the file is read-only"};

    // Closing folds the journal into the file. A damaged file must be left exactly as it was found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    KeyValueStore::Values values;
    if (!Execute(kSetUp) || !ReadAll(values))
        return Failure{m_Error};
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

bool StoreFile::IsUnusable() const {
    // Once the file is open, "cannot open" is about the journal: the disk is full and the save is sound.
    if (m_ErrorCode == SQLITE_CANTOPEN)
        return !m_WasOpened;
    // A plain error means a table of another shape.
    return m_ErrorCode == SQLITE_NOTADB || m_ErrorCode == SQLITE_CORRUPT || m_ErrorCode == SQLITE_ERROR;
}

Status StoreFile::Write(const KeyValueStore::Values& values, const KeyValueStore::Keys& keys) {
    if (Execute("BEGIN IMMEDIATE") && WriteKeys(values, keys) && Execute("COMMIT"))
        return {};
    // After some failures SQLite has already rolled back, so this one's answer means nothing.
    sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return Failure{m_Error};
}

bool StoreFile::ReadAll(KeyValueStore::Values& values) {
    // A broken index reads well here and would fail every later flush.
    const Owned<sqlite3_stmt> verdict = Prepare("PRAGMA integrity_check(1)");
    if (!verdict || !Check(sqlite3_step(verdict.get())))
        return false;
    if (ColumnText(verdict.get(), 0) != "ok")
        return Check(SQLITE_CORRUPT);

    const Owned<sqlite3_stmt> rows = Prepare("SELECT key, value FROM entries");
    if (!rows)
        return false;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        KeyValueStore::Value& value = values[ColumnText(rows.get(), 0)];
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
            value = sqlite3_column_int(rows.get(), 1);
        else
            value = ColumnText(rows.get(), 1);
    }
    return Check(code);
}

bool StoreFile::WriteKeys(const KeyValueStore::Values& values, const KeyValueStore::Keys& keys) {
    const Owned<sqlite3_stmt> put = Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    const Owned<sqlite3_stmt> erase = Prepare("DELETE FROM entries WHERE key = ?1");
    if (!put || !erase)
        return false;

    for (const std::string& key : keys) {
        const auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
        if (found != values.end() && !Check(BindValue(statement, 2, found->second)))
            return false;
        if (!Check(BindText(statement, 1, key)) || !Check(sqlite3_step(statement)))
            return false;
        sqlite3_reset(statement);
    }
    return true;
}

bool StoreFile::Execute(const char* sql) {
    return Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

Owned<sqlite3_stmt> StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return Owned<sqlite3_stmt>(statement);
}

bool StoreFile::Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return true;
    m_ErrorCode = code;
    m_Error = sqlite3_errstr(code);
    return false;
}

} // namespace Engine
