#pragma once

namespace Engine {
class ComponentRegistry;
} // namespace Engine

/// Lets templates name the story's screens.
void RegisterStoryComponents(Engine::ComponentRegistry& registry);
