/*
 * Makes each call of the base bridge fail with a message that names what was asked for, so callers
 * on a platform without Java get an ordinary Result to test.
 */
#include "engine/platform/JavaBridge.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// The Failure converts to either kind of Result used below. Calling "isFinishing" gives "The Java
// bridge is not available (isFinishing)".
Failure NotAvailable(std::string_view what) {
    return {fmt::format("The Java bridge is not available ({})", what)};
}

} // namespace

Result<JavaObject> JavaBridge::CurrentActivity() {
    return NotAvailable("currentActivity");
}

Result<JavaObject> JavaBridge::NewObject(std::string_view className, const JavaArguments& /*arguments*/) {
    return NotAvailable(className);
}

Result<JavaValue> JavaBridge::Call(JavaObject /*object*/, std::string_view method, const JavaArguments& /*arguments*/) {
    return NotAvailable(method);
}

Result<JavaValue> JavaBridge::CallStatic(std::string_view /*className*/, std::string_view method,
                                         const JavaArguments& /*arguments*/) {
    return NotAvailable(method);
}

Result<JavaValue> JavaBridge::GetStatic(std::string_view /*className*/, std::string_view field) {
    return NotAvailable(field);
}

} // namespace Engine
