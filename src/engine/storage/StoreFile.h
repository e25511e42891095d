#pragma once

#include "engine/storage/KeyValueStore.h"

namespace Engine {

/// The SQLite database under the key-value store: one table of keys and values.
class StoreFile {
public:
    /// Opens the file, or makes it, and reads all of it.
    Result<KeyValueStore::Values> Open(const std::filesystem::path& file);
    /// After a failed Open: true when the file itself is at fault, not a full disk or another program's lock.
    bool IsUnusable() const;

    /// Brings the given keys in line with the values, in one transaction.
    Status Write(const KeyValueStore::Values& values, const KeyValueStore::Keys& keys);

private:
    bool ReadAll(KeyValueStore::Values& values);
    bool WriteKeys(const KeyValueStore::Values& values, const KeyValueStore::Keys& keys);
    bool Execute(const char* sql);
    Owned<sqlite3_stmt> Prepare(const char* sql);
    bool Check(int code);

    Owned<sqlite3> m_Database;
    bool m_WasOpened = false;
    int m_ErrorCode = 0;
    std::string m_Error;
};

} // namespace Engine
