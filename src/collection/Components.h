#pragma once

namespace Engine {
class ComponentRegistry;
} // namespace Engine

/// Makes the cards, the diary and the DLC list known to templates.
void RegisterCollectionComponents(Engine::ComponentRegistry& registry);
