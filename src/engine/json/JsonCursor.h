#pragma once

#include "engine/base/Math.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Engine {

class TemplateBinder;

/// A value that does not fit its field. The mapper's entry points turn it into a Failure.
struct MappingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Saves and replies may carry keys we do not know; in authored content such a key is a typing mistake.
enum class UnknownKeys { Ignore, Refuse };

/// Reads one node of a tree and knows the way to it, for errors. A reader must not outlive the one it came from.
class JsonReader {
public:
    explicit JsonReader(const Json& node, UnknownKeys unknownKeys = UnknownKeys::Ignore,
                        TemplateBinder* binder = nullptr)
        : m_Node(&node), m_UnknownKeys(unknownKeys), m_Binder(binder) {}

    const Json& Node() const { return *m_Node; }
    /// The key under which this node lies in its object.
    std::string_view Key() const { return m_Key; }
    /// Set while a template is being built.
    TemplateBinder* Binder() const { return m_Binder; }

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    std::vector<JsonReader> Elements() const;
    std::vector<JsonReader> Members() const;

    void Read(bool& value) const;
    void Read(int& value) const;
    /// Takes a number or a string of decimal digits.
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    /// Takes [x, y].
    void Read(Vec2& value) const;
    /// Takes [left, top, right, bottom] or one number for all four.
    void Read(Margins& value) const;
    /// Takes "#RRGGBB" or "#RRGGBBAA".
    void Read(Color& value) const;

    /// Says that no field answers to this member's key.
    void ReportUnknownKey() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader Child(const Json& node, std::string_view key, std::size_t index) const;
    std::string Path() const;

    const Json* m_Node;
    UnknownKeys m_UnknownKeys;
    TemplateBinder* m_Binder;
    const JsonReader* m_Parent = nullptr;
    std::string_view m_Key;
    std::size_t m_Index = 0;
};

/// Writes one node of a tree. Finish with a child before asking for the next.
class JsonWriter {
public:
    explicit JsonWriter(Json& node) : m_Node(&node) {}

    void BeginArray() const;
    void BeginObject(std::size_t members) const;
    JsonWriter AddElement() const;
    JsonWriter AddMember(std::string_view key) const;

    void Write(bool value) const;
    void Write(int value) const;
    void Write(std::int64_t value) const;
    void Write(float value) const;
    void Write(double value) const;
    void Write(const std::string& value) const;
    void Write(Vec2 value) const;

private:
    Json* m_Node;
};

} // namespace Engine
