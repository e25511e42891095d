#pragma once

namespace Engine {
class ComponentRegistry;
} // namespace Engine

/// Lets templates name the shop, the mailbox and the daily and event popups.
void RegisterShopComponents(Engine::ComponentRegistry& registry);
