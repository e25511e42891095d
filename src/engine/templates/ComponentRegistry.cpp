/*
 * Keeps the component descriptions by short class name; a second class with the same short name
 * replaces the first.
 */
#include "engine/templates/ComponentRegistry.h"

namespace Engine {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_Types.find(name);
    return found == m_Types.end() ? nullptr : &found->second;
}

void ComponentRegistry::AddType(ComponentType type) {
    std::string name = ShortTypeName(*type.type);
    m_Types.insert_or_assign(std::move(name), std::move(type));
}

} // namespace Engine
