#pragma once

namespace Engine {
class ComponentRegistry;
}

/// Lets templates name the SDK's components.
void RegisterSdkComponents(Engine::ComponentRegistry& registry);
