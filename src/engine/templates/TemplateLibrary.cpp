/*
 * Turns template text into live objects. A path's text is parsed, expanded together with the
 * theme, and then bound to a new child of the parent. The parsed and the expanded trees are cached
 * by path, and a MappingError from any step ends in Build, which logs it and removes the child.
 */
#include "engine/templates/TemplateLibrary.h"

#include "engine/base/Log.h"
#include "engine/templates/TemplateBinder.h"
#include "engine/templates/TemplateExpander.h"

namespace Engine {
namespace {

constexpr std::string_view kThemePath = "Theme";

} // namespace

TemplateLibrary::TemplateLibrary(Source source)
    : m_Source(std::move(source)), m_Components(std::make_unique<ComponentRegistry>()) {}

TemplateLibrary::~TemplateLibrary() = default;

SceneObject* TemplateLibrary::Instantiate(std::string_view path, SceneObject& parent) {
    return Build(path, parent, true);
}

SceneObject* TemplateLibrary::InstantiateInactive(std::string_view path, SceneObject& parent) {
    return Build(path, parent, false);
}

void TemplateLibrary::Define(std::string path, std::string text) {
    m_Parsed.erase(path);
    // An expansion can hold parts of other templates and values of the theme, so one new text may
    // make any of them stale.
    m_Expanded.clear();
    m_Defined.insert_or_assign(std::move(path), std::move(text));
}

const Json& TemplateLibrary::Theme() {
    try {
        return Parsed(kThemePath);
    } catch (const MappingError& error) {
        Log::Error("{}", error.what());
        // Caching a placeholder means that a missing theme is logged once and not at each
        // expansion, until Define replaces it.
        return *m_Parsed.emplace(kThemePath, NewJson()).first->second;
    }
}

SceneObject* TemplateLibrary::Build(std::string_view path, SceneObject& parent, bool mayBeActive) {
    // The child is named after the last part of the path: "menu/Shop" gives "Shop". Without a
    // slash, npos + 1 wraps to 0 and the whole path is kept.
    SceneObject& root = parent.AddChild(std::string(path.substr(path.rfind('/') + 1)));
    try {
        TemplateBinder(*m_Components, root).Build(Expanded(path));
    } catch (const MappingError& error) {
        Log::Error("Template {}: {}", path, error.what());
        root.DestroyNow();
        return nullptr;
    }
    // Must come before CreatePending, or parts of the object could be enabled first.
    if (!mayBeActive)
        root.SetActive(false);
    root.CreatePending();
    return &root;
}

const Json& TemplateLibrary::Parsed(std::string_view path) {
    if (const auto known = m_Parsed.find(path); known != m_Parsed.end())
        return *known->second;

    const auto defined = m_Defined.find(path);
    const std::optional<std::string> text = defined == m_Defined.end() ? m_Source(path) : defined->second;
    if (!text)
        throw MappingError(Format("{0} is missing", path));
    const auto tree = ParseJson(*text);
    if (!tree)
        throw MappingError(Format("{0}: {1}", path, tree.Error()));
    return *m_Parsed.emplace(path, *tree).first->second;
}

const Json& TemplateLibrary::Expanded(std::string_view path) {
    auto known = m_Expanded.find(path);
    if (known == m_Expanded.end()) {
        const auto lookup = [this](std::string_view piece) -> const Json& { return Parsed(piece); };
        // When the expansion throws, nothing is stored, so a faulty template is tried again at the
        // next call.
        known = m_Expanded.emplace(path, ExpandTemplate(path, lookup, Theme())).first;
    }
    return *known->second;
}

} // namespace Engine
