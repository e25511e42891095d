#pragma once

#include "engine/json/Json.h"

#include <functional>

namespace Engine {

/// Gives the parsed template at a path, or throws a MappingError.
using TemplateLookup = std::function<const Json&(std::string_view path)>;

/// The template with its includes, parameters, conditions and theme names worked out. Throws a MappingError.
std::shared_ptr<Json> ExpandTemplate(std::string_view path, const TemplateLookup& lookup, const Json& theme);

} // namespace Engine
