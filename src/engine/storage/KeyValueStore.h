#pragma once

#include "engine/base/CHandles.h"
#include "engine/base/Event.h"
#include "engine/base/Result.h"

#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <variant>

namespace Engine {

class StoreFile;

/// Texts and integers by key, kept between runs. Changes are seen at once and reach the disk with the next flush,
/// all of them or none.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    static constexpr std::string_view kFileName = "store.db";

    /// Fails when the folder cannot be written or another copy of the game is using it. A damaged file is set aside
    /// under another name, with an error logged, and the store starts empty.
    static Result<std::unique_ptr<KeyValueStore>> Open(const std::filesystem::path& dataFolder);

    KeyValueStore(Owned<std::FILE> folderLock, std::unique_ptr<StoreFile> file, Values values);
    /// Flushes.
    ~KeyValueStore();

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent. Valid until the next change.
    const Value* Find(std::string_view key) const;
    /// These two give the fallback when the key is absent or holds the other kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string text);
    void SetInt(std::string_view key, int number);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// On a failure, which is logged and raised, the disk keeps its last good state and the next flush tries again.
    bool Flush();
    /// Carries the reason.
    Event<const std::string&>& OnFlushFailed() { return m_OnFlushFailed; }

private:
    void Set(std::string_view key, Value value);

    Owned<std::FILE> m_FolderLock;
    std::unique_ptr<StoreFile> m_File;
    Values m_Values;
    Keys m_Changed;
    Event<const std::string&> m_OnFlushFailed;
};

} // namespace Engine
