#include "sdk/wire/WireValue.h"

#include "engine/base/Format.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/JsonTree.h"

namespace ZovSDK {

using Engine::MappingError;

WireValue WireValue::Parse(std::string_view text) {
    const auto json = Engine::ParseJson(text);
    if (!json)
        throw MappingError(json.Error());
    if (!(*json)->is_object())
        throw MappingError("expected an object");
    return {*json, "message"};
}

WireValue WireValue::operator[](std::string_view key) const {
    if (!m_Node->is_object())
        Fail("expected an object");
    return {{m_Node, &Engine::Member(*m_Node, key)}, std::string(key)};
}

bool WireValue::IsPresent() const {
    return !m_Node->is_null();
}

std::string WireValue::Text() const {
    if (!IsPresent())
        Fail("missing");
    return m_Node->is_string() ? m_Node->get<std::string>() : Engine::WriteJson(*m_Node);
}

int WireValue::Int() const {
    const std::optional<int> number = Engine::ParseInt(Text());
    if (!number)
        Fail("expected a whole number");
    return *number;
}

bool WireValue::FlagOrFalse() const {
    return IsPresent() && ReadFlag(Text());
}

std::vector<WireValue> WireValue::Elements() const {
    if (!m_Node->is_array())
        Fail("expected a list");
    std::vector<WireValue> elements;
    for (const Engine::Json& element : *m_Node)
        elements.push_back({{m_Node, &element}, m_Name});
    return elements;
}

void WireValue::Fail(std::string_view problem) const {
    throw MappingError(m_Name + ": " + std::string(problem));
}

bool ReadFlag(std::string_view text) {
    const std::string word = Engine::ToLower(Engine::Trim(text));
    if (word != "true" && word != "false")
        throw MappingError("expected true or false");
    return word == "true";
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

Engine::Status Attempt(const std::function<void()>& handler) {
    try {
        handler();
        return {};
    } catch (const std::exception& error) {
        return Engine::Failure{error.what()};
    }
}

} // namespace ZovSDK
