#pragma once

#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

/// The member of that name. A missing member, or a parent that is no object, reads as null.
const Json& Member(const Json& object, std::string_view key);

} // namespace Engine
