/*
 * Declares the function that enters the engine's components in a registry.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Engine
