#pragma once

#include "engine/base/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A JSON tree that keeps the order of its keys. Only declared here, because its definition takes seconds to compile:
/// a source file that builds or walks trees includes JsonTree.h.
using Json = nlohmann::ordered_json;

/// Parses a text. A failure names the line and column.
Result<std::shared_ptr<Json>> ParseJson(std::string_view text);

/// Compact text. Malformed UTF-8 inside a string is replaced, so writing cannot fail.
std::string WriteJson(const Json& json);

/// A tree that holds null.
std::shared_ptr<Json> NewJson();

} // namespace Engine
