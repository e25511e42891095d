#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// Why something did not work, in words that name the file or the place.
struct Failure {
    std::string message;
};

/// A value, or the failure that took its place.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(Failure failure) : m_Error(std::move(failure.message)) {}

    explicit operator bool() const { return m_Value.has_value(); }
    T& operator*() { return m_Value.value(); }
    const T& operator*() const { return m_Value.value(); }
    T* operator->() { return &m_Value.value(); }
    const T* operator->() const { return &m_Value.value(); }
    const std::string& Error() const { return m_Error; }

private:
    std::optional<T> m_Value;
    std::string m_Error;
};

/// Success, or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_Failed(true), m_Error(std::move(failure.message)) {}

    explicit operator bool() const { return !m_Failed; }
    const std::string& Error() const { return m_Error; }

private:
    bool m_Failed = false;
    std::string m_Error;
};

} // namespace Engine
