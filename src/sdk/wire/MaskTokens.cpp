#include "sdk/wire/MaskTokens.h"

#include "engine/base/Format.h"
#include "engine/json/JsonTree.h"

namespace ZovSDK {
namespace {

constexpr std::string_view kToken = "token";

void MaskTree(Engine::Json& node) {
    if (node.is_string()) {
        node = MaskTokens(node.get_ref<const std::string&>());
    } else if (node.is_structured()) {
        for (const auto& [key, value] : node.items()) {
            if (Engine::ToLower(key).ends_with(kToken))
                value = kMask;
            else
                MaskTree(value);
        }
    }
}

} // namespace

std::string MaskTokens(std::string_view message) {
    const std::size_t first = Engine::ToLower(message).find(kToken);
    if (first == std::string::npos)
        return std::string(message);

    const auto json = Engine::ParseJson(message);
    if (!json)
        return std::string(message.substr(0, first + kToken.size())).append(kMask);
    MaskTree(**json);
    return Engine::WriteJson(**json);
}

} // namespace ZovSDK
