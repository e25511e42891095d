/*
 * Maintains a tree in which parents own their children, and moves that ownership through Unlink.
 * Each object caches whether it and its ancestors are active; a change settles the flags of the
 * whole subtree before component callbacks run. Destruction follows the same pattern: the subtree
 * is unlinked and marked, then its components are retired, and the scene keeps the memory until
 * EndFrame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

void SceneObject::SetActive(bool active) {
    if (active == m_ActiveSelf)
        return;
    m_ActiveSelf = active;
    RefreshActive();
}

Transform SceneObject::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform().Then(m_Local) : m_Local;
}

SceneObject* SceneObject::Parent() const {
    // The scene's root is reported as no parent, which also keeps it out of Path.
    return m_Parent == &m_Scene.Root() ? nullptr : m_Parent;
}

void SceneObject::SetParent(SceneObject* parent) {
    SceneObject& holder = parent ? *parent : m_Scene.Root();
    if (!IsAlive())
        return;
    // Moving an object under itself or a descendant would cut the branch off from the tree in a
    // cycle of owners.
    if (holder.IsWithin(*this) || !holder.IsAlive()) {
        Log::Error("\"{}\" cannot be moved under \"{}\"", Path(), holder.Path());
        return;
    }
    // Under the same parent this simply makes it the last child.
    holder.m_Children.push_back(Unlink());
    m_Parent = &holder;
    RefreshActive();
}

void SceneObject::SetParentInPlace(SceneObject* parent) {
    const Transform world = WorldTransform();
    const Transform frame = parent ? parent->WorldTransform() : Transform{};
    // Expressed relative to the new parent before the move, because SetParent keeps the local
    // transform. A world rotation of 90 under a parent at 30 becomes 60.
    m_Local = {frame.ApplyInverse(world.position),
               {Fraction(world.scale.x, frame.scale.x), Fraction(world.scale.y, frame.scale.y)},
               world.rotation - frame.rotation};
    SetParent(parent);
}

std::size_t SceneObject::SiblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<std::size_t>(own - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!m_Parent)
        return;
    SceneObject* parent = m_Parent;
    std::unique_ptr<SceneObject> self = Unlink();
    auto& siblings = parent->m_Children;
    // The index counts siblings without this object, and is cut to the end. With A, B, C, moving A
    // to 1 gives B, A, C; moving it to 9 gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    // Unlink cleared it. The parent is the same, so the active flags need no refresh.
    m_Parent = parent;
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *m_Children.emplace_back(std::make_unique<SceneObject>(m_Scene, std::move(name)));
    child.m_Parent = this;
    child.m_ActiveInHierarchy = m_ActiveInHierarchy;
    // A child added to a destroyed object, say from an OnDestroy, is born destroyed, so components
    // attached to it never run.
    if (!IsAlive())
        child.MarkDestroyed();
    return child;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        // "Frame/Title" matches "Frame" here and looks for "Title" below it. The first child of
        // that name decides: later namesakes are not tried.
        if (child->m_Name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + m_Name : m_Name;
}

void SceneObject::Destroy() {
    m_Scene.m_Doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // The second test spares the scene's root, which has no parent to be unlinked from.
    if (!IsAlive() || !m_Parent)
        return;
    m_Scene.m_DeadObjects.push_back(Unlink());
    // Marked before any callback, so handles into the subtree already read as empty, and a Remove
    // or DestroyNow from a callback returns at once instead of retiring a component twice.
    MarkTreeDestroyed();

    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components)
        component->Retire();
}

// Runs no callback; the component stays idle until CreatePending.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_Object = this;
    if (!IsAlive())
        component->MarkDestroyed();
    return *m_Components.emplace_back(std::move(component));
}

void SceneObject::CreatePending() {
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        // The flag makes repeated calls harmless, as AddComponent comes through here for the whole
        // subtree each time.
        if (component->IsAlive() && !std::exchange(component->m_Created, true))
            component->OnCreate();
    }
    // A second pass, so that the OnEnable calls made here come after OnCreate has run across the
    // tree.
    for (Component* component : components)
        component->RefreshRunning();
}

// Needs a parent. The caller must store the returned pointer, or the subtree is freed on the spot.
std::unique_ptr<SceneObject> SceneObject::Unlink() {
    auto& siblings = m_Parent->m_Children;
    const auto own = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*own);
    siblings.erase(own);
    m_Parent = nullptr;
    return self;
}

void SceneObject::RefreshActive() {
    const bool wasActive = m_ActiveInHierarchy;
    UpdateActiveFlags();
    // Flags below depend on this one, so if it did not change, neither did they.
    if (wasActive == m_ActiveInHierarchy)
        return;

    // The flags of the whole tree are settled first, because a callback may change the tree.
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        // Only deactivation stops routines; disabling a component alone leaves them running.
        if (wasActive && !component->Object().m_ActiveInHierarchy)
            component->StopAllRoutines();
        component->RefreshRunning();
    }
}

void SceneObject::UpdateActiveFlags() {
    // Without a parent an object counts as inactive.
    const bool active = m_ActiveSelf && m_Parent && m_Parent->m_ActiveInHierarchy;
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    for (const auto& child : m_Children)
        child->UpdateActiveFlags();
}

// An object's components come before those of its children, which sets the order of the callbacks.
// Callers walk this copy, so callbacks may change the tree.
void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : m_Components)
        components.push_back(component.get());
    for (const auto& child : m_Children)
        child->CollectComponents(components);
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    m_ActiveInHierarchy = false;
    for (const auto& component : m_Components)
        component->MarkDestroyed();
    for (const auto& child : m_Children)
        child->MarkTreeDestroyed();
}

} // namespace Engine
