/*
 * Keeps the whole store in memory and answers reads from there. Open takes the folder lock first,
 * then has StoreFile read the database, and tries once more with a fresh file when the old one is
 * unusable. Changes go into m_Values and leave their keys in m_Changed; Flush hands both to
 * StoreFile, where a changed key that is missing from the values means a row to erase.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/storage/StoreFile.h"

#include <cerrno>

#include <sys/file.h>
#include <unistd.h>

namespace Engine {

namespace {

/// The system lets go of the lock when the process ends, however it ends.
Result<Owned<std::FILE>> LockFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The "a" creates the file without emptying it; the "e" closes it in a program started by
    // exec, which would otherwise keep the lock alive.
    Owned<std::FILE> lock(std::fopen((folder / "store.lock").c_str(), "ae"));
    // The test stops at the first failure, so errno belongs to the call that failed, and an error
    // from create_directories is not overwritten.
    if (!error && (!lock || access(folder.c_str(), W_OK) != 0))
        error = {errno, std::generic_category()};
    if (error)
        return Failure{fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message())};

    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Failure{"Another copy of the game is already using the data folder " + folder.string()};
    return lock;
}

/// Moves the file and its journal to the first free name, and gives that name.
Result<std::string> SetAside(const std::string& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);

    // The journal has to move along, or it would lie beside the new database under the name SQLite
    // looks for.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::rename(file + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            return Failure{fmt::format("Cannot set the damaged save file {} aside: {}", file, error.message())};
    }
    return aside;
}

} // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::filesystem::path& dataFolder) {
    Result<Owned<std::FILE>> lock = LockFolder(dataFolder);
    if (!lock)
        return Failure{lock.Error()};

    const std::string path = (dataFolder / kFileName).string();
    auto file = std::make_unique<StoreFile>();
    Result<Values> values = file->Open(path);
    // Other failures, such as a lock held by another program, leave the file in place and end in
    // the error below.
    if (!values && file->IsUnusable()) {
        file = std::make_unique<StoreFile>(); // Closes the damaged one before it is moved.
        const Result<std::string> aside = SetAside(path);
        if (!aside)
            return Failure{aside.Error()};
        Log::Error("The save file cannot be read ({}); it is kept as {}", values.Error(), *aside);
        values = file->Open(path);
    }
    if (!values)
        return Failure{fmt::format("Cannot open the save file {}: {}", path, values.Error())};
    return std::make_unique<KeyValueStore>(std::move(*lock), std::move(file), std::move(*values));
}

// m_FolderLock is declared before m_File and so destroyed after it, which keeps the folder locked
// until the database is gone.
KeyValueStore::KeyValueStore(Owned<std::FILE> folderLock, std::unique_ptr<StoreFile> file, Values values)
    : m_FolderLock(std::move(folderLock)), m_File(std::move(file)), m_Values(std::move(values)) {}

KeyValueStore::~KeyValueStore() {
    m_OnFlushFailed.Clear(); // There is no screen left to show it on.
    Flush();
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    // Given a null pointer, get_if returns null, so an absent key needs no check of its own.
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const int* number = std::get_if<int>(Find(key));
    return number ? *number : fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string text) {
    Set(key, std::move(text));
}

void KeyValueStore::SetInt(std::string_view key, int number) {
    Set(key, number);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Variants of different kinds are unequal, so 7 over "7" counts as a change, while an equal
    // value leaves nothing to flush.
    if (const Value* current = Find(key); current && *current == value)
        return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Changed.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // An absent key gives an empty node and marks nothing. Otherwise the key's own string moves
    // into m_Changed.
    if (auto entry = m_Values.extract(std::string(key)))
        m_Changed.insert(std::move(entry.key()));
}

void KeyValueStore::DeleteAll() {
    // The keys must be noted before the clear, or the flush would not know which rows to erase.
    for (const auto& [key, value] : m_Values)
        m_Changed.insert(key);
    m_Values.clear();
}

bool KeyValueStore::Flush() {
    if (m_Changed.empty())
        return true;
    if (const Status written = m_File->Write(m_Values, m_Changed); !written) {
        Log::Error("The game could not be saved: {}", written.Error());
        m_OnFlushFailed.Raise(written.Error());
        return false;
    }
    // Reached only after the commit, so a failed write keeps its keys for the next flush.
    m_Changed.clear();
    return true;
}

} // namespace Engine
