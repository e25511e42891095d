#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Names an object on the Java side. The default is Java's null.
struct JavaObject {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

using JavaBytes = std::vector<std::uint8_t>;
/// An argument or a result. A method without a result gives std::monostate.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, JavaBytes, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// Calls into an Android application's Java side, which answers later through Application::DeliverMessage.
/// This base is the bridge of a platform without one: every call fails. A stand-in overrides the calls it expects.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool IsAvailable() const { return false; }

    virtual Result<JavaObject> CurrentActivity();
    virtual Result<JavaObject> NewObject(std::string_view className, const JavaArguments& arguments);
    virtual Result<JavaValue> Call(JavaObject object, std::string_view method, const JavaArguments& arguments);
    virtual Result<JavaValue> CallStatic(std::string_view className, std::string_view method,
                                         const JavaArguments& arguments);
    virtual Result<JavaValue> GetStatic(std::string_view className, std::string_view field);
};

/// A result as the type that the caller expects: JavaResult<bool>(java.Call(activity, "isFinishing", {})).
template <class T>
Result<T> JavaResult(const Result<JavaValue>& result) {
    if (!result)
        return Failure{result.Error()};
    if (const T* value = std::get_if<T>(&*result))
        return *value;
    return Failure{"The Java side answered with a value of another type"};
}

} // namespace Engine
