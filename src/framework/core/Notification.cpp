/*
 * Logs a notification name that the enumeration asked for in As() lacks.
 */
#include "framework/core/Notification.h"

#include "engine/base/Log.h"

namespace Yarrow8 {

void Notification::ReportUnknown(const std::type_info& enumeration) const {
    Log::Error("The notification {} is no member of {}", m_Name, FullTypeName(enumeration));
}

} // namespace Yarrow8
