#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Scene;

/// A named node of the scene tree. It owns its components and its children.
/// Positions are UI units: (0, 0) is the middle of the screen and y points up.
class SceneObject final : public Tracked {
public:
    SceneObject(Scene& scene, std::string name) : m_Scene(scene), m_Name(std::move(name)) {}

    Scene& GetScene() const { return m_Scene; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// A render layer's number. It is only a mark: the one camera sees every layer.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// Relative to the parent.
    const Transform& LocalTransform() const { return m_Local; }
    Vec2 Position() const { return m_Local.position; }
    Vec2 Scale() const { return m_Local.scale; }
    float Rotation() const { return m_Local.rotation; }
    void SetPosition(Vec2 position) { m_Local.position = position; }
    void SetScale(Vec2 scale) { m_Local.scale = scale; }
    void SetRotation(float degrees) { m_Local.rotation = degrees; }
    void ResetTransform() { m_Local = {}; }
    Transform WorldTransform() const;

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// Becomes the parent's last child, and so is drawn over its siblings. The local transform is kept.
    void SetParent(SceneObject* parent);
    /// The same, but it stays where it is on screen.
    void SetParentInPlace(SceneObject* parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// Do not add, move or destroy children while walking this list.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
    SceneObject& AddChild(std::string name);
    /// The descendant at a path of names such as "Frame/Title", or null.
    SceneObject* Find(std::string_view path);
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the top of the scene down to this object, for messages.
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    template <std::derived_from<Component> T>
    T& AddComponent() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        CreatePending();
        return component;
    }
    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// The same on this object and then its descendants, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < m_Children.size(); ++i)
            match = m_Children[i]->template GetComponentInChildren<T>();
        return match;
    }
    /// The same on this object and then its ancestors.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !m_Parent ? match : m_Parent->template GetComponentInParents<T>();
    }

    /// Destroys this object and all below it at the end of the frame.
    void Destroy();
    /// Unlinks it at once; handles to it read as empty from here on.
    void DestroyNow();
    /// Spares this top-level object when another scene is loaded.
    void KeepAcrossScenes() { m_Kept = true; }

    /// For builders of whole trees: attach components, set their fields, then run OnCreate and OnEnable for them all.
    Component& Attach(std::unique_ptr<Component> component);
    void CreatePending();

private:
    friend class Component;
    friend class Scene;

    std::unique_ptr<SceneObject> Unlink();
    void RefreshActive();
    void UpdateActiveFlags();
    void CollectComponents(std::vector<Component*>& components) const;
    void MarkTreeDestroyed();

    Scene& m_Scene;
    SceneObject* m_Parent = nullptr;
    std::string m_Name;
    std::string m_Tag;
    Transform m_Local;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Kept = false;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace Engine
