#pragma once

// How a template's JSON reaches a component: references by path, and handlers by "Class.Method".

#include "engine/json/Mapper.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Atlas;
class Picture;

/// A component's method, with its arguments, that a template has bound to a button or an event.
class Handler {
public:
    Handler() = default;
    Handler(std::string name, Action call) : m_Name(std::move(name)), m_Call(std::move(call)) {}

    /// "Class.Method", or empty when nothing is bound.
    const std::string& Name() const { return m_Name; }
    explicit operator bool() const { return static_cast<bool>(m_Call); }
    /// Does nothing when nothing is bound or the component is gone.
    void operator()() const { Invoke(m_Call); }

private:
    std::string m_Name;
    Action m_Call;
};

/// The object that a path names; see docs/templates.md. These fail through the reader.
SceneObject& ResolveObject(const JsonReader& path);
[[noreturn]] void FailOnMissingComponent(const JsonReader& path, const std::type_info& wanted);

void ReadJson(const JsonReader& reader, Handler& handler);
/// A built-in atlas by its name, and a built-in picture by its path.
void ReadJson(const JsonReader& reader, std::shared_ptr<const Atlas>& atlas);
void ReadJson(const JsonReader& reader, std::shared_ptr<const Picture>& picture);

template <class T>
void ReadJson(const JsonReader& reader, Handle<T>& handle) {
    SceneObject& object = ResolveObject(reader);
    if constexpr (std::is_same_v<T, SceneObject>)
        handle = &object;
    else if (T* component = object.GetComponent<T>())
        handle = component;
    else
        FailOnMissingComponent(reader, typeid(T));
}

} // namespace Engine
