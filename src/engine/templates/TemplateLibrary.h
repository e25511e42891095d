#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <map>
#include <optional>

namespace Engine {

class ComponentRegistry;
class SceneObject;

/// Builds objects from the JSON templates that docs/templates.md describes.
class TemplateLibrary {
public:
    /// Gives the text of a template, or of "Theme", by its path.
    using Source = std::function<std::optional<std::string>(std::string_view path)>;

    explicit TemplateLibrary(Source source);
    ~TemplateLibrary();

    ComponentRegistry& Components() const { return *m_Components; }

    /// Builds the template as the parent's last child. A missing or faulty one is logged with the file and the key,
    /// leaves nothing behind and gives null.
    SceneObject* Instantiate(std::string_view path, SceneObject& parent);
    /// The same, but the object starts inactive, so nothing in it is enabled yet.
    SceneObject* InstantiateInactive(std::string_view path, SceneObject& parent);

    /// Makes a template known without a file, for tests and benchmarks.
    void Define(std::string path, std::string text);

    /// The theme's groups of named values; null without a theme.
    const Json& Theme();

private:
    SceneObject* Build(std::string_view path, SceneObject& parent, bool mayBeActive);
    const Json& Parsed(std::string_view path);
    const Json& Expanded(std::string_view path);

    using Trees = std::map<std::string, std::shared_ptr<const Json>, std::less<>>;

    Source m_Source;
    std::unique_ptr<ComponentRegistry> m_Components;
    std::map<std::string, std::string, std::less<>> m_Defined;
    Trees m_Parsed;
    Trees m_Expanded;
};

} // namespace Engine
