/*
 * Reaches Java and the permission system through the running application's platform. OrNull turns
 * each failed result into a null object, which loses the reason for the failure; callers that need
 * another type of result go to Java() directly.
 */
#include "services/device/Android.h"

#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"

namespace Android {
namespace {

JavaObject OrNull(const Result<JavaObject>& result) {
    return result ? *result : JavaObject{};
}

} // namespace

JavaBridge& Java() {
    return App().GetPlatform().GetJava();
}

JavaObject Activity() {
    return OrNull(Java().CurrentActivity());
}

JavaObject Call(JavaObject object, std::string_view method, const JavaArguments& arguments) {
    // The test for null lets a chain of calls run on after one step has failed.
    return object ? OrNull(JavaResult<JavaObject>(Java().Call(object, method, arguments))) : JavaObject{};
}

JavaObject CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    return OrNull(JavaResult<JavaObject>(Java().CallStatic(className, method, arguments)));
}

bool MayUseStorage() {
    return App().GetPlatform().GetPermissions().IsGranted(kStoragePermission);
}

void AskForStorage() {
    App().GetPlatform().GetPermissions().Request(kStoragePermission, {});
}

} // namespace Android
