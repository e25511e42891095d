#pragma once

#include "framework/core/Namespaces.h"

namespace Engine {
class ComponentRegistry;
} // namespace Engine

/// Makes this module's components known to templates.
void RegisterSettingsComponents(ComponentRegistry& registry);
