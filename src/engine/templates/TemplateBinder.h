#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Engine {

/// Builds one expanded template: first every object and component, then their fields, so that a reference may point
/// anywhere in it. Throws a MappingError that names the object and the key.
class TemplateBinder {
public:
    TemplateBinder(const ComponentRegistry& registry, SceneObject& root) : m_Registry(registry), m_Root(root) {}

    void Build(const Json& description);

    /// For the fields being read: paths and handlers are relative to the object that owns them.
    SceneObject& FindObject(const JsonReader& path) const;
    Handler BindHandler(const JsonReader& reader) const;

private:
    /// A component whose fields are still to be set.
    struct Unbound {
        Component* component;
        const ComponentType* type;
        std::string_view name;
        const Json* fields;
    };

    void BuildObject(SceneObject& object, const Json& description);
    void ReadKey(SceneObject& object, const JsonReader& key);
    void BindFields(const Unbound& unbound);
    Component* FindReceiver(const ComponentType& type) const;

    const ComponentRegistry& m_Registry;
    SceneObject& m_Root;
    SceneObject* m_Owner = nullptr;
    std::vector<Unbound> m_Unbound;
};

} // namespace Engine
