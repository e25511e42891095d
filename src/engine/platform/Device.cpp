/*
 * Hands links to the platform only after a look at their scheme, so OpenCheckedLink gets nothing
 * but http, https and mailto addresses.
 */
#include "engine/platform/Device.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsSafeToOpen(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; }))
        return false;
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
}

} // namespace

void Device::OpenLink(std::string_view address) {
    if (address.empty())
        return;
    if (!IsSafeToOpen(address)) {
        Log::Warning("Not opening \"{}\": only http, https and mailto links are opened", address);
        return;
    }
    OpenCheckedLink(std::string(address));
}

} // namespace Engine
