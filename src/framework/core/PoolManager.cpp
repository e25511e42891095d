/*
 * Lends out instances of templates and takes them back. PoolManager finds the pool by class name;
 * PoolData queues the idle items, inactive under the shelf, taking from the front and returning to
 * the back. Items in use are not tracked, so they come back only when pushed.
 */
#include "framework/core/PoolManager.h"

#include "engine/templates/TemplateLibrary.h"

namespace Yarrow8 {
namespace {

// Children are included because their components have callbacks too, which could otherwise reach
// the item's next user.
void ExpireCallbacksOfTree(const SceneObject& object) {
    for (const auto& component : object.Components())
        component->ExpireCallbacks();
    for (const auto& child : object.Children())
        ExpireCallbacksOfTree(*child);
}

} // namespace

bool PoolData::Grow() {
    SceneObject* item = App().Templates().InstantiateInactive(m_TemplatePath, *m_Shelf);
    if (item)
        m_ListObject.emplace_back(item);
    return item != nullptr;
}

SceneObject* PoolData::Pop(SceneObject* parent) {
    // Items destroyed from outside leave null handles, which must go before the test for an empty
    // list.
    std::erase(m_ListObject, nullptr);
    if (m_ListObject.empty() && !Grow())
        return nullptr;
    SceneObject& item = *m_ListObject.front();
    m_ListObject.pop_front();
    item.SetParent(parent);
    // Follows SetParent, so that the item is reset relative to its new parent.
    item.ResetTransform();
    return &item;
}

void PoolData::Push(SceneObject& item) {
    // An item listed twice would later serve two owners at once.
    if (!item.IsAlive() || item.Parent() == m_Shelf.Get())
        return;
    ExpireCallbacksOfTree(item);
    item.SetActive(false);
    item.SetParent(m_Shelf.Get());
    m_ListObject.emplace_back(&item);
}

void PoolData::Clear() {
    // The list is emptied first, so code run by the destruction finds no dying items in it.
    for (const Handle<SceneObject>& item : std::exchange(m_ListObject, {})) {
        if (item)
            item->DestroyNow();
    }
}

void PoolManager::Initialization(std::string_view defaultRootTag) {
    if (SceneObject* root = App().GetScene().FindByTag(defaultRootTag))
        m_TransDefault = root;
}

void PoolManager::Create(std::string_view key, std::string_view templatePath, int count) {
    if (m_DicObject.contains(key))
        return;
    PoolData pool(templatePath, Object());
    for (int i = 0; i < count; ++i) {
        // The pool is registered only after the loop, so a template that fails to load leaves
        // HasType false.
        if (!pool.Grow())
            return;
    }
    m_DicObject.emplace(key, std::move(pool));
}

Y8Object* PoolManager::Pop(std::string_view typeKey, SceneObject* parent) {
    const SceneObject* item = Take(typeKey, parent ? parent : m_TransDefault.Get());
    return item ? item->GetComponent<Y8Object>() : nullptr;
}

SceneObject* PoolManager::Take(std::string_view key, SceneObject* parent) {
    const auto pool = m_DicObject.find(key);
    return pool == m_DicObject.end() ? nullptr : pool->second.Pop(parent);
}

void PoolManager::Return(std::string_view key, SceneObject& item) {
    if (const auto pool = m_DicObject.find(key); pool != m_DicObject.end())
        pool->second.Push(item);
}

void PoolManager::Remove(std::string_view key) {
    // The pool leaves the map before its items are destroyed, so nothing can take from it
    // meanwhile.
    if (auto pool = m_DicObject.extract(key))
        pool.mapped().Clear();
}

void PoolManager::Clear() {
    for (auto& [key, pool] : std::exchange(m_DicObject, {}))
        pool.Clear();
}

} // namespace Yarrow8
