#include "engine/json/JsonTree.h"

namespace Engine {
namespace {

/// Copying and writing a tree recurse, so a text nested without end would overflow the stack.
bool NestsTooDeeply(std::string_view text) {
    constexpr int kDeepest = 200;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= kDeepest; ++at) {
        const char character = text[at];
        if (character == '"')
            inString = !inString;
        else if (inString)
            at += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            ++depth;
        else if (character == ']' || character == '}')
            --depth;
    }
    return depth > kDeepest;
}

} // namespace

Result<std::shared_ptr<Json>> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text))
        return Failure{"nested too deeply"};
    try {
        return std::make_shared<Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        // The library quotes what it last read, and that may be a secret.
        const std::string_view message = error.what();
        const std::size_t start = message.find("] ") + 2;
        return Failure{std::string(message.substr(start, message.find("; last read") - start))};
    }
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<Json> NewJson() {
    return std::make_shared<Json>();
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

} // namespace Engine
