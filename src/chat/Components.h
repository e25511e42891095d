/*
 * Declares the chat module's registration; the registry needs only a forward declaration.
 */
#pragma once

#include "framework/core/Namespaces.h"

namespace Engine {
class ComponentRegistry;
} // namespace Engine

void RegisterChatComponents(ComponentRegistry& registry);
