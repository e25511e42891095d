#pragma once

#include "engine/json/Mapper.h"
#include "framework/storage/EncryptManager.h"

/// Flags that are stored beside the save, under their names.
BOOST_DEFINE_ENUM_CLASS(kLOCAL_DATA, Tutorial, SuccessDistractor, FailurDistractor)

namespace Yarrow8 {

/// A key of the store: a text, or a member of an enumeration by its name.
struct PreferenceKey {
    PreferenceKey(const std::convertible_to<std::string_view> auto& text) : name(text) {}
    PreferenceKey(DescribedEnum auto member) : name(EnumName(member)) {}

    std::string name;
};

/// The door to the persistent store. A record is kept as JSON under its class's name, and the text that it replaced
/// under that name and "_BAK".
class PreferenceManager : public SingletonObject<PreferenceManager> {
public:
    using kTYPE = EncryptManager::kTYPE;

    /// Flushes the whole store.
    template <DescribedRecord T>
    static void Save(const T& record, kTYPE type = kTYPE::None) {
        SaveRecord(KeyOf<T>(), ToJsonText(record), type);
    }

    /// Puts the record in place of both the stored one and its backup, with the next flush.
    template <DescribedRecord T>
    static void Replace(const T& record) {
        ReplaceRecord(KeyOf<T>(), ToJsonText(record));
    }

    /// The stored record; failing that its backup, which then takes its place; failing that a new one.
    template <DescribedRecord T>
    static T Load(kTYPE type = kTYPE::None) {
        T record{};
        LoadRecord(KeyOf<T>(), type, [&record](const Json& json) { return OverwriteFromJson(json, record); });
        return record;
    }

    template <DescribedRecord T>
    static bool HasKey() {
        return HasKey(KeyOf<T>());
    }

    /// Simple values reach the disk with the next flush.
    static void SaveString(const PreferenceKey& key, std::string text);
    static std::string LoadString(const PreferenceKey& key, std::string_view fallback = {});
    static void SaveInt(const PreferenceKey& key, int value);
    static int LoadInt(const PreferenceKey& key, int fallback = 0);
    /// Adds one to a counter and gives the new count. A stored count that is negative starts over; none overflows.
    static int Increment(const PreferenceKey& key);
    static bool HasKey(const PreferenceKey& key);
    static void Flush();

private:
    using RecordReader = std::function<Status(const Json&)>;

    template <class T>
    static std::string KeyOf() {
        return ShortTypeName(typeid(T));
    }
    static void SaveRecord(const std::string& key, std::string json, kTYPE type);
    static void ReplaceRecord(const std::string& key, const std::string& json);
    static void LoadRecord(const std::string& key, kTYPE type, const RecordReader& read);
    static bool ReadStored(const std::string& key, kTYPE type, const RecordReader& read);
};

} // namespace Yarrow8
