#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

/// Destroyed things stay in memory until the end of the frame, so code that destroys itself can run to its end.
enum class Life : unsigned char { Alive, Destroyed, Freed };

/// The base of everything that a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *m_Life == Life::Alive; }

protected:
    Tracked() = default;
    ~Tracked() { *m_Life = Life::Freed; }

    void MarkDestroyed() { *m_Life = Life::Destroyed; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<Life> m_Life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void FailOnEmptyHandle(const std::type_info& handle);

/// Points at a scene object or component without owning it, and reads as empty once that is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target ? target->Tracked::m_Life : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Life && *m_Life == Life::Alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Life || *m_Life == Life::Freed)
            FailOnEmptyHandle(typeid(Handle));
        return m_Target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const Life> m_Life;
};

/// A reference that a template may leave unset. A described Handle must be set.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
    OptionalHandle(const Handle<T>& other) : Handle<T>(other) {}
};

} // namespace Engine
