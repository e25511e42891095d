#pragma once

#include "engine/platform/JavaBridge.h"
#include "framework/core/Namespaces.h"

/// Short forms for the fronts' calls to the Java side. A failed call gives null, and so does a call on null.
namespace Android {

inline constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

JavaBridge& Java();
JavaObject Activity();
JavaObject Call(JavaObject object, std::string_view method, const JavaArguments& arguments = {});
JavaObject CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments = {});

bool MayUseStorage();
/// Does not wait for the answer.
void AskForStorage();

} // namespace Android
