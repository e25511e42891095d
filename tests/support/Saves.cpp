/*
 * Writes records into the game's key-value store as JSON text and reads them back. The keys used
 * for writing are also those read by default, so a record that was prepared can be read again
 * unchanged by name.
 */
#include "support/Saves.h"

#include "engine/json/Mapper.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

template <class Record>
Record Stored(const KeyValueStore& store, std::string_view key) {
    Result<Record> record = FromJsonText<Record>(store.GetString(key));
    if (record)
        return std::move(*record);
    // The failure does not stop the test, which goes on with a default record.
    ADD_FAILURE() << "The store holds no readable " << key << ": " << record.Error();
    return {};
}

} // namespace

void PrepareSave(KeyValueStore& store, const GAME_DATA& record) {
    store.SetString("GAME_DATA", ToJsonText(record));
}

void PrepareSettings(KeyValueStore& store, const CONFIG_DATA& settings) {
    store.SetString("CONFIG_DATA", ToJsonText(settings));
}

GAME_DATA StoredSave(const KeyValueStore& store, std::string_view key) {
    return Stored<GAME_DATA>(store, key);
}

CONFIG_DATA StoredSettings(const KeyValueStore& store) {
    return Stored<CONFIG_DATA>(store, "CONFIG_DATA");
}

int CountOf(const std::vector<ITEM_DATA>& items, int itemCode) {
    // Only the first entry with the code counts; the quantities of duplicates are not added up.
    const auto found = std::ranges::find(items, itemCode, &ITEM_DATA::ITEM_CODE);
    return found == items.end() ? 0 : found->QTY;
}

} // namespace Testing
