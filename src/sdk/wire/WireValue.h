#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <vector>

namespace ZovSDK {

/// A value in a message from a bridge or a server. The other sides are loose about types: a number may come as digits
/// in a text, and an id as a number. What cannot be read throws, so read inside Attempt, and read before acting.
class WireValue {
public:
    /// The text must hold a JSON object.
    static WireValue Parse(std::string_view text);

    /// A member of this object, which may be absent. A null counts as absent.
    WireValue operator[](std::string_view key) const;
    bool IsPresent() const;

    /// A text as it stands, anything else as JSON.
    std::string Text() const;
    std::string TextOrEmpty() const { return IsPresent() ? Text() : ""; }
    int Int() const;
    int IntOrZero() const { return IsPresent() ? Int() : 0; }
    bool FlagOrFalse() const;
    std::vector<WireValue> Elements() const;

private:
    WireValue(std::shared_ptr<const Engine::Json> node, std::string name)
        : m_Node(std::move(node)), m_Name(std::move(name)) {}

    [[noreturn]] void Fail(std::string_view problem) const;

    std::shared_ptr<const Engine::Json> m_Node;
    std::string m_Name;
};

/// "true" or "false" in any letter case; anything else throws.
bool ReadFlag(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Runs the handler of a message. Whatever it throws ends it, and becomes the failure.
Engine::Status Attempt(const std::function<void()>& handler);

} // namespace ZovSDK
