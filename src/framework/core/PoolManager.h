#pragma once

#include "framework/core/ScreenCatalogue.h"
#include "framework/core/Singletons.h"

#include <deque>
#include <map>

namespace Yarrow8 {

/// The idle instances of one template, handed out oldest first.
class PoolData {
public:
    /// Idle instances wait under `shelf`.
    PoolData(std::string_view templatePath, SceneObject& shelf) : m_TemplatePath(templatePath), m_Shelf(&shelf) {}

    /// False when the template does not load.
    bool Grow();
    /// Grows when it is empty; null when that fails.
    SceneObject* Pop(SceneObject* parent);
    void Push(SceneObject& item);
    void Clear();

private:
    std::string_view m_TemplatePath;
    Handle<SceneObject> m_Shelf;
    std::deque<Handle<SceneObject>> m_ListObject;
};

/// Keeps list rows, toasts and effects for reuse, in one pool for each catalogued class.
class PoolManager : public SingletonSceneObject<PoolManager> {
public:
    using SingletonSceneObject::Initialization;
    /// Items taken without a parent go under the object with this tag.
    void Initialization(std::string_view defaultRootTag);
    /// The manager lasts for the whole run.
    void DisposeObject() override {}

    /// Makes T's pool, unless it exists. It grows by itself, so the count is only a head start.
    template <class T>
    void Create(int count = 1) {
        Create(Catalogued<T>::kName, Catalogued<T>::kTemplate, count);
    }
    template <class T>
    bool HasType() const {
        return m_DicObject.contains(Catalogued<T>::kName);
    }

    /// An inactive item on its parent's origin: fill it, then show it. Null without a pool.
    template <class T>
    T* Pop(SceneObject* parent) {
        const SceneObject* item = Take(Catalogued<T>::kName, parent);
        return item ? item->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Pop() {
        return Pop<T>(m_TransDefault.Get());
    }
    /// By its name in the catalogue. Here no parent means the default one.
    Y8Object* Pop(std::string_view typeKey, SceneObject* parent = nullptr);

    /// Takes an item back, and silences its guarded callbacks. Without a pool the item stays where it is.
    template <class T>
    void Push(T& item) {
        Return(Catalogued<T>::kName, item.Object());
    }
    template <class T>
    void Push(const std::vector<Handle<T>>& items) {
        for (const Handle<T>& item : items) {
            if (item)
                Push(*item);
        }
    }
    template <class T>
    void Push(const std::vector<Handle<SceneObject>>& objects) {
        for (const Handle<SceneObject>& object : objects) {
            if (object)
                Return(Catalogued<T>::kName, *object);
        }
    }

    /// These two destroy pools with their idle items. Items in use are left alone.
    template <class T>
    void Clear() {
        Remove(Catalogued<T>::kName);
    }
    void Clear();

private:
    void Create(std::string_view key, std::string_view templatePath, int count);
    SceneObject* Take(std::string_view key, SceneObject* parent);
    void Return(std::string_view key, SceneObject& item);
    void Remove(std::string_view key);

    std::map<std::string_view, PoolData> m_DicObject;
    Handle<SceneObject> m_TransDefault;
};

} // namespace Yarrow8
