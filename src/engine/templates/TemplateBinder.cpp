/*
 * Builds a tree of scene objects from expanded JSON in two passes. BuildObject creates the objects
 * and attaches their components, noting each component in m_Unbound; BindFields then fills in the
 * fields, when every object that a path may name exists. Field readers come back to the binder
 * through the JsonReader to resolve paths and handlers. Both passes keep m_Owner at the object in
 * hand, since relative paths, the search for a receiver and the error messages start from it.
 */
#include "engine/templates/TemplateBinder.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultAtlas = "Atlas/Common";

template <class T>
T Read(const JsonReader& reader) {
    T value{};
    reader.Read(value);
    return value;
}

// Searches all levels, and goes on below a match, so that a namesake nested inside another is
// counted as well.
void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name)
            found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

// The search of the whole subtree comes last and accepts a name only when it is unique there. A
// ".." without a parent also ends up in that search and normally fails as a name that is not
// found.
SceneObject& Step(SceneObject& from, std::string_view step, const JsonReader& path) {
    if (step == "." || step.empty())
        return from;
    if (SceneObject* next = step == ".." ? from.Parent() : from.Find(step))
        return *next;
    std::vector<SceneObject*> found;
    CollectNamed(from, step, found);
    if (found.size() != 1)
        path.Fail(Format(found.empty() ? "no \"{0}\" under \"{1}\"" : "more than one \"{0}\" under \"{1}\"", step,
                         from.Name()));
    return *found.front();
}

Component* FindOn(const SceneObject& object, const ComponentType& type) {
    const auto& components = object.Components();
    const auto found =
        std::ranges::find_if(components, [&](const auto& component) { return type.matches(*component); });
    return found == components.end() ? nullptr : found->get();
}

// Looks at the object itself, then at each child's subtree in order. The first match wins; unlike
// in Step, a second one is no error.
Component* FindBelow(const SceneObject& object, const ComponentType& type) {
    Component* found = FindOn(object, type);
    for (std::size_t i = 0; !found && i < object.Children().size(); ++i)
        found = FindBelow(*object.Children()[i], type);
    return found;
}

// A field m_Speed answers to both "m_Speed" and "Speed".
bool Names(std::string_view key, const ComponentType::Field& field) {
    return field.name == key || (field.name.starts_with("m_") && field.name.substr(2) == key);
}

/// A sprite that names no atlas takes the interface kit's.
void FinishSprite(Sprite& sprite, const JsonReader& fields) {
    if (!sprite.GetAtlas())
        sprite.SetAtlas(App().GetResources().Load<Atlas>(kDefaultAtlas));
    if (sprite.IsMissing())
        fields.Fail(Format("no sprite \"{0}\"", sprite.SpriteName()));
}

// BindFields is where a reader receives its binder; one made without it cannot resolve references.
TemplateBinder& BinderOf(const JsonReader& reader) {
    if (!reader.Binder())
        reader.Fail("only a template can hold a reference");
    return *reader.Binder();
}

template <class T>
void LoadBuiltIn(const JsonReader& reader, const std::string& path, std::shared_ptr<const T>& asset) {
    asset = App().GetResources().Load<T>(path);
    if (!asset)
        reader.Fail(Format("no built-in \"{0}\"", path));
}

} // namespace

// Serves one call per binder, as m_Unbound is not emptied afterwards. The component name stays
// empty during the first pass, so an error there reads "path: reason", and one in the second pass
// "path: component: reason".
void TemplateBinder::Build(const Json& description) {
    std::string_view componentName;
    try {
        BuildObject(m_Root, description);
        for (const Unbound& unbound : m_Unbound) {
            componentName = unbound.name;
            BindFields(unbound);
        }
    } catch (const MappingError& error) {
        throw MappingError(
            Format("{0}{1}{2}: {3}", m_Owner->Path(), componentName.empty() ? "" : ": ", componentName, error.what()));
    }
}

void TemplateBinder::BuildObject(SceneObject& object, const Json& description) {
    m_Owner = &object;
    const JsonReader reader(description);
    const std::vector<JsonReader> keys = reader.Members();
    // The name first, so that errors can use it.
    for (const JsonReader& key : keys) {
        if (key.Key() == "name" && !key.IsNull())
            object.SetName(Read<std::string>(key));
    }
    for (const JsonReader& key : keys) {
        // Building the children leaves m_Owner at the last descendant, so it is set again for each
        // key; otherwise an error in a later key would name the wrong object.
        m_Owner = &object;
        // Null counts as not given. For a component's key this means that the component is not
        // attached at all.
        if (key.Key() != "name" && !key.IsNull())
            ReadKey(object, key);
    }
}

void TemplateBinder::ReadKey(SceneObject& object, const JsonReader& key) {
    const std::string_view name = key.Key();
    if (name == "tag") {
        object.SetTag(Read<std::string>(key));
    } else if (name == "active") {
        object.SetActive(Read<bool>(key));
    } else if (name == "position") {
        object.SetPosition(Read<Vec2>(key));
    } else if (name == "scale") {
        // A single number scales both axes: 2 gives {2, 2}.
        object.SetScale(key.IsArray() ? Read<Vec2>(key) : Vec2{1, 1} * Read<float>(key));
    } else if (name == "rotation") {
        object.SetRotation(Read<float>(key));
    } else if (name == "children") {
        for (const JsonReader& child : key.Elements())
            BuildObject(object.AddChild(""), child.Node());
    } else if (const ComponentType* type = m_Registry.Find(name)) {
        // The entry points into the description, which has to stay unchanged until Build has bound
        // the fields.
        m_Unbound.push_back({&object.Attach(type->create()), type, name, &key.Node()});
    } else {
        key.Fail("neither a property nor a registered component");
    }
}

void TemplateBinder::BindFields(const Unbound& unbound) {
    m_Owner = &unbound.component->Object();
    const JsonReader reader(*unbound.fields, UnknownKeys::Refuse, this);
    const std::vector<JsonReader> keys = reader.Members();
    const auto& fields = unbound.type->fields;

    for (const JsonReader& key : keys) {
        const auto field = std::ranges::find_if(fields, [&](const auto& each) { return Names(key.Key(), each); });
        // An unknown key fails even when its value is null; a known one with null leaves the field
        // at its default.
        if (field == fields.end())
            key.Fail("unknown field");
        if (!key.IsNull())
            field->read(*unbound.component, key);
    }
    for (const ComponentType::Field& field : fields) {
        // A null does not satisfy a required field.
        const auto sets = [&](const JsonReader& key) { return Names(key.Key(), field) && !key.IsNull(); };
        if (field.required && std::ranges::none_of(keys, sets))
            reader.Fail(Format("{0} must be set", field.name));
    }
    // Done after all the fields, because the atlas and the sprite name may come in either order.
    if (auto* sprite = dynamic_cast<Sprite*>(unbound.component))
        FinishSprite(*sprite, reader);
}

// "/Panel/Title" starts at the root, where the empty step before the first slash changes nothing,
// then goes to Panel and to Title. Without a leading slash the walk starts at m_Owner, and an
// empty path names m_Owner itself.
SceneObject& TemplateBinder::FindObject(const JsonReader& path) const {
    const auto text = Read<std::string>(path);
    SceneObject* object = text.starts_with('/') ? &m_Root : m_Owner;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        end = std::min(text.find('/', begin), text.size());
        object = &Step(*object, std::string_view(text).substr(begin, end - begin), path);
    }
    return *object;
}

// Takes "Class.Method" alone or an array with that text first and the arguments after it. The name
// is split at its first dot.
Handler TemplateBinder::BindHandler(const JsonReader& reader) const {
    const std::vector<JsonReader> parts = reader.IsArray() ? reader.Elements() : std::vector{reader};
    const std::string name = parts.empty() ? "" : Read<std::string>(parts.front());
    const std::size_t dot = name.find('.');
    const ComponentType* type = dot == std::string::npos ? nullptr : m_Registry.Find(name.substr(0, dot));
    Component* receiver = type ? FindReceiver(*type) : nullptr;
    // Covers a name without a dot, an unregistered class and a class with no component in reach.
    // An empty array fails here too, so the size less one below cannot wrap around.
    if (!receiver)
        reader.Fail(Format("nothing here takes \"{0}\"", name));

    const auto method = std::ranges::find(type->methods, name.substr(dot + 1), &ComponentType::Method::name);
    if (method == type->methods.end())
        reader.Fail(Format("unknown handler \"{0}\"", name));
    if (method->parameters != parts.size() - 1)
        reader.Fail(Format("\"{0}\" takes {1} arguments", name, method->parameters));

    // The call holds a bare pointer to the receiver, so the Handle must be tested before each use.
    return {name, [self = Handle(receiver), call = method->bind(*receiver, std::span(parts).subspan(1))] {
                if (self)
                    call();
            }};
}

// The nearest holder wins, from m_Owner upwards; after that the whole tree is searched from the
// root down. m_Owner must be the root or lie below it, or the climb would run past the top.
Component* TemplateBinder::FindReceiver(const ComponentType& type) const {
    for (const SceneObject* object = m_Owner; object != &m_Root; object = object->Parent()) {
        if (Component* found = FindOn(*object, type))
            return found;
    }
    return FindBelow(m_Root, type);
}

SceneObject& ResolveObject(const JsonReader& path) {
    return BinderOf(path).FindObject(path);
}

void FailOnMissingComponent(const JsonReader& path, const std::type_info& wanted) {
    path.Fail(Format("\"{0}\" has no {1}", Read<std::string>(path), ShortTypeName(wanted)));
}

void ReadJson(const JsonReader& reader, Handler& handler) {
    handler = BinderOf(reader).BindHandler(reader);
}

// "Common" loads "Atlas/Common".
void ReadJson(const JsonReader& reader, std::shared_ptr<const Atlas>& atlas) {
    LoadBuiltIn(reader, "Atlas/" + Read<std::string>(reader), atlas);
}

void ReadJson(const JsonReader& reader, std::shared_ptr<const Picture>& picture) {
    LoadBuiltIn(reader, Read<std::string>(reader), picture);
}

// Plain text is copied while binding. For "textOf" the input is found now but its text is read at
// each call, and is empty once the input is gone.
std::function<std::string()> Detail::BindTextArgument(const JsonReader& reader) {
    if (!reader.IsObject())
        return [text = Read<std::string>(reader)] { return text; };

    const std::vector<JsonReader> keys = reader.Members();
    if (keys.size() != 1 || keys.front().Key() != "textOf")
        reader.Fail("expected {\"textOf\": path}");
    Handle<TextInput> input;
    ReadJson(keys.front(), input);
    return [input] { return input ? input->Text() : ""; };
}

} // namespace Engine
