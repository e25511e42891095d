#pragma once

// Records to JSON and back by field name. Describe a record with BOOST_DESCRIBE_STRUCT; its fields may be numbers,
// flags, strings, enumerations, other records, and vectors, optionals and maps of those. Reading sets only the keys
// that are present and not null. Another kind of field needs only a ReadJson or WriteJson overload beside its type.

#include "engine/base/Format.h"
#include "engine/base/Names.h"
#include "engine/json/JsonCursor.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <map>

namespace Engine {

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <DescribedRecord T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

/// Calls visit(descriptor) for each descriptor of a list.
template <template <class...> class List, class... Descriptor, class Visitor>
void ForEachDescriptor(List<Descriptor...> /*list*/, [[maybe_unused]] Visitor visit) {
    (visit(Descriptor{}), ...);
}

template <class T>
    requires requires(const JsonReader& reader, T& value) { reader.Read(value); }
void ReadJson(const JsonReader& reader, T& value) {
    reader.Read(value);
}

/// An enumeration is its number or, when it is described, its name.
template <class E>
    requires std::is_enum_v<E>
void ReadJson(const JsonReader& reader, E& value) {
    if constexpr (DescribedEnum<E>) {
        if (reader.IsString()) {
            std::string name;
            reader.Read(name);
            const std::optional<E> member = EnumFromName<E>(name);
            if (!member)
                reader.Fail("unknown name \"" + name + "\"");
            value = *member;
            return;
        }
    }
    int number = 0;
    reader.Read(number);
    value = static_cast<E>(number);
}

template <class T>
void ReadJson(const JsonReader& reader, std::optional<T>& value) {
    ReadJson(reader, value ? *value : value.emplace());
}

template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& list) {
    list.clear();
    for (const JsonReader& element : reader.Elements())
        ReadJson(element, list.emplace_back());
}

template <class Key, class T, class Less>
void ReadJson(const JsonReader& reader, std::map<Key, T, Less>& map) {
    map.clear();
    for (const JsonReader& member : reader.Members()) {
        if (member.IsNull())
            continue;
        if constexpr (std::is_same_v<Key, std::string>)
            ReadJson(member, map[std::string(member.Key())]);
        else if (const std::optional<int> key = ParseInt(member.Key()))
            ReadJson(member, map[*key]);
        else
            member.Fail("the key is not a number");
    }
}

template <DescribedRecord T>
void ReadJson(const JsonReader& reader, T& record) {
    for (const JsonReader& member : reader.Members()) {
        bool known = false;
        ForEachDescriptor(FieldsOf<T>{}, [&](auto field) {
            if (known || member.Key() != field.name)
                return;
            known = true;
            if (!member.IsNull())
                ReadJson(member, record.*field.pointer);
        });
        if (!known)
            member.ReportUnknownKey();
    }
}

template <class T>
    requires requires(const JsonWriter& writer, const T& value) { writer.Write(value); } && (!std::is_enum_v<T>)
void WriteJson(const JsonWriter& writer, const T& value) {
    writer.Write(value);
}

template <class E>
    requires std::is_enum_v<E>
void WriteJson(const JsonWriter& writer, E value) {
    writer.Write(static_cast<int>(value));
}

template <class T>
void WriteJson(const JsonWriter& writer, const std::optional<T>& value) {
    if (value)
        WriteJson(writer, *value);
}

template <class T>
void WriteJson(const JsonWriter& writer, const std::vector<T>& list) {
    writer.BeginArray();
    for (const T& element : list)
        WriteJson(writer.AddElement(), element);
}

template <class Key, class T, class Less>
void WriteJson(const JsonWriter& writer, const std::map<Key, T, Less>& map) {
    writer.BeginObject(map.size());
    for (const auto& [key, value] : map)
        WriteJson(writer.AddMember(Format("{0}", key)), value);
}

template <DescribedRecord T>
void WriteJson(const JsonWriter& writer, const T& record) {
    writer.BeginObject(boost::mp11::mp_size<FieldsOf<T>>::value);
    ForEachDescriptor(FieldsOf<T>{},
                      [&](auto field) { WriteJson(writer.AddMember(field.name), record.*field.pointer); });
}

/// Sets the fields that the tree names. On a failure the record is unchanged.
template <class T>
Status OverwriteFromJson(const Json& json, T& record, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    try {
        T changed = record;
        ReadJson(JsonReader(json, unknownKeys), changed);
        record = std::move(changed);
        return {};
    } catch (const MappingError& error) {
        return Failure{error.what()};
    }
}

template <class T>
Result<T> FromJson(const Json& json, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    T record{};
    if (const Status status = OverwriteFromJson(json, record, unknownKeys); !status)
        return Failure{status.Error()};
    return record;
}

template <class T>
Result<T> FromJsonText(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    const auto json = ParseJson(text);
    if (!json)
        return Failure{json.Error()};
    return FromJson<T>(**json, unknownKeys);
}

/// Replaces a node of a tree by the record.
template <class T>
void ToJson(const T& record, Json& node) {
    WriteJson(JsonWriter(node), record);
}

template <class T>
std::string ToJsonText(const T& record) {
    const std::shared_ptr<Json> json = NewJson();
    ToJson(record, *json);
    return WriteJson(*json);
}

} // namespace Engine
