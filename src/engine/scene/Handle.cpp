/*
 * Reports the use of an empty or freed handle as a fatal error naming its type.
 */
#include "engine/scene/Handle.h"

#include "engine/base/Log.h"
#include "engine/base/Names.h"

namespace Engine {

void FailOnEmptyHandle(const std::type_info& handle) {
    Log::Fatal("An empty " + FullTypeName(handle) + " was used");
}

} // namespace Engine
