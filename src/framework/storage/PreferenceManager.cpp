/*
 * Reads and writes the application's key-value store, both for simple values and for whole records
 * kept as JSON text. Saving a record copies the stored text to a backup key before the new text is
 * written, and loading tries the main key first and the backup second. The store holds the state,
 * so the functions here are static and keep nothing between calls.
 */
#include "framework/storage/PreferenceManager.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <limits>

namespace Yarrow8 {
namespace {

std::string BackupKey(const std::string& key) {
    return key + "_BAK";
}

Result<std::shared_ptr<Json>> Decode(std::string_view text, EncryptManager::kTYPE type) {
    // MD5 is parsed as plain JSON along with None, which matches SaveRecord, where only Base64 is
    // encoded.
    if (type != EncryptManager::kTYPE::Base64)
        return ParseJson(text);
    if (const std::optional<std::string> json = EncryptManager::DecryptBase64(text))
        return ParseJson(*json);
    return Failure{"it is not Base64"};
}

} // namespace

void PreferenceManager::SaveRecord(const std::string& key, std::string json, kTYPE type) {
    // The old text is copied as stored, still encoded, so the backup is readable only with the
    // type it was saved under. With no record stored, or an empty one, an older backup stays as it
    // is.
    if (std::string previous = LoadString(key); !previous.empty())
        SaveString(BackupKey(key), std::move(previous));
    SaveString(key, type == kTYPE::Base64 ? EncryptManager::EncryptBase64(json) : std::move(json));
    Flush();
}

void PreferenceManager::ReplaceRecord(const std::string& key, const std::string& json) {
    SaveString(key, json);
    SaveString(BackupKey(key), json);
}

void PreferenceManager::LoadRecord(const std::string& key, kTYPE type, const RecordReader& read) {
    if (ReadStored(key, type, read) || !ReadStored(BackupKey(key), type, read))
        return;
    // Otherwise the next save would copy the broken text over the good backup.
    SaveString(key, LoadString(BackupKey(key)));
    Flush();
}

bool PreferenceManager::ReadStored(const std::string& key, kTYPE type, const RecordReader& read) {
    const std::string text = LoadString(key);
    // An absent record fails without a warning, unlike one that is there but cannot be read.
    if (text.empty())
        return false;
    const auto json = Decode(text, type);
    const Status status = json ? read(**json) : Failure{json.Error()};
    if (!status)
        Log::Warning("The stored {} cannot be read: {}", key, status.Error());
    return static_cast<bool>(status);
}

void PreferenceManager::SaveString(const PreferenceKey& key, std::string text) {
    App().Store().SetString(key.name, std::move(text));
}

std::string PreferenceManager::LoadString(const PreferenceKey& key, std::string_view fallback) {
    return App().Store().GetString(key.name, fallback);
}

void PreferenceManager::SaveInt(const PreferenceKey& key, int value) {
    App().Store().SetInt(key.name, value);
}

int PreferenceManager::LoadInt(const PreferenceKey& key, int fallback) {
    return App().Store().GetInt(key.name, fallback);
}

int PreferenceManager::Increment(const PreferenceKey& key) {
    // Clamping to one below the maximum before adding keeps the sum in range: -5 gives 1, and
    // 2147483647 stays 2147483647.
    const int count = std::clamp(LoadInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    SaveInt(key, count);
    return count;
}

bool PreferenceManager::HasKey(const PreferenceKey& key) {
    return App().Store().HasKey(key.name);
}

void PreferenceManager::Flush() {
    App().Store().Flush();
}

} // namespace Yarrow8
