#include "engine/json/JsonCursor.h"

#include "engine/base/Format.h"
#include "engine/json/JsonTree.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {

bool JsonReader::IsNull() const {
    return m_Node->is_null();
}

bool JsonReader::IsString() const {
    return m_Node->is_string();
}

bool JsonReader::IsArray() const {
    return m_Node->is_array();
}

bool JsonReader::IsObject() const {
    return m_Node->is_object();
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!IsArray())
        Fail("expected a list");
    std::vector<JsonReader> elements;
    elements.reserve(m_Node->size());
    for (const Json& element : m_Node->get_ref<const Json::array_t&>())
        elements.push_back(Child(element, {}, elements.size()));
    return elements;
}

std::vector<JsonReader> JsonReader::Members() const {
    if (!IsObject())
        Fail("expected an object");
    std::vector<JsonReader> members;
    members.reserve(m_Node->size());
    for (const auto& [key, value] : m_Node->get_ref<const Json::object_t&>())
        members.push_back(Child(value, key, 0));
    return members;
}

void JsonReader::Read(bool& value) const {
    if (!m_Node->is_boolean())
        Fail("expected true or false");
    value = m_Node->get<bool>();
}

void JsonReader::Read(int& value) const {
    std::int64_t wide = 0;
    Read(wide);
    if (!std::in_range<int>(wide))
        Fail("the number is too large");
    value = static_cast<int>(wide);
}

void JsonReader::Read(std::int64_t& value) const {
    constexpr double kLargestExact = 9e15;
    std::optional<std::int64_t> number;
    if (IsString()) {
        number = ParseInt64(m_Node->get_ref<const std::string&>());
    } else if (m_Node->is_number_float()) {
        const auto real = m_Node->get<double>();
        if (real == std::floor(real) && std::abs(real) < kLargestExact)
            number = static_cast<std::int64_t>(real);
    } else if (m_Node->is_number_integer()) {
        if (!m_Node->is_number_unsigned() || std::in_range<std::int64_t>(m_Node->get<std::uint64_t>()))
            number = m_Node->get<std::int64_t>();
    }
    if (!number)
        Fail("expected a whole number");
    value = *number;
}

void JsonReader::Read(float& value) const {
    double wide = 0;
    Read(wide);
    if (std::abs(wide) > std::numeric_limits<float>::max())
        Fail("the number is too large");
    value = static_cast<float>(wide);
}

void JsonReader::Read(double& value) const {
    if (!m_Node->is_number())
        Fail("expected a number");
    value = m_Node->get<double>();
}

void JsonReader::Read(std::string& value) const {
    if (!IsString())
        Fail("expected a text");
    value = m_Node->get_ref<const std::string&>();
}

void JsonReader::Read(Vec2& value) const {
    if (!IsArray() || m_Node->size() != 2)
        Fail("expected [x, y]");
    Child((*m_Node)[0], {}, 0).Read(value.x);
    Child((*m_Node)[1], {}, 1).Read(value.y);
}

void JsonReader::Read(Margins& value) const {
    const std::array sides{&value.left, &value.top, &value.right, &value.bottom};
    if (IsArray() && m_Node->size() != sides.size())
        Fail("expected [left, top, right, bottom]");
    for (std::size_t side = 0; side < sides.size(); ++side)
        (IsArray() ? Child((*m_Node)[side], {}, side) : *this).Read(*sides[side]);
}

void JsonReader::Read(Color& value) const {
    std::string text;
    Read(text);
    if (text.size() == std::string_view("#RRGGBB").size())
        text += "FF";

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != std::string_view("#RRGGBBAA").size() || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        Fail("expected a colour such as \"#RRGGBB\"");
    const auto channel = [rgba](unsigned shift) { return static_cast<float>((rgba >> shift) & 0xFFU) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void JsonReader::ReportUnknownKey() const {
    if (m_UnknownKeys == UnknownKeys::Refuse)
        Fail("unknown key");
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string path = Path();
    throw MappingError(path.empty() ? std::string(problem) : path + ": " + std::string(problem));
}

JsonReader JsonReader::Child(const Json& node, std::string_view key, std::size_t index) const {
    JsonReader child(node, m_UnknownKeys, m_Binder);
    child.m_Parent = this;
    child.m_Key = key;
    child.m_Index = index;
    return child;
}

std::string JsonReader::Path() const {
    if (!m_Parent)
        return {};
    const std::string above = m_Parent->Path();
    if (m_Parent->IsArray())
        return Format("{0}[{1}]", above, m_Index);
    return above.empty() ? std::string(m_Key) : Format("{0}.{1}", above, m_Key);
}

void JsonWriter::BeginArray() const {
    *m_Node = Json::array();
}

void JsonWriter::BeginObject(std::size_t members) const {
    *m_Node = Json::object();
    // Growing an ordered object copies its members, subtrees and all.
    m_Node->get_ref<Json::object_t&>().reserve(members);
}

JsonWriter JsonWriter::AddElement() const {
    return JsonWriter(m_Node->get_ref<Json::array_t&>().emplace_back());
}

JsonWriter JsonWriter::AddMember(std::string_view key) const {
    return JsonWriter(m_Node->get_ref<Json::object_t&>().emplace_back(key, nullptr).second);
}

void JsonWriter::Write(bool value) const {
    *m_Node = value;
}

void JsonWriter::Write(int value) const {
    *m_Node = value;
}

void JsonWriter::Write(std::int64_t value) const {
    *m_Node = value;
}

void JsonWriter::Write(float value) const {
    *m_Node = value;
}

void JsonWriter::Write(double value) const {
    *m_Node = value;
}

void JsonWriter::Write(const std::string& value) const {
    *m_Node = value;
}

void JsonWriter::Write(Vec2 value) const {
    *m_Node = Json::array({value.x, value.y});
}

} // namespace Engine
