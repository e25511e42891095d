#pragma once

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/Namespaces.h"

namespace Yarrow8 {

/// The record in content/settings/<name>.json, read once a run; its defaults when the file is missing.
template <DescribedRecord T>
const T& SettingsAsset(std::string_view name) {
    auto& settings = App().Singleton<std::optional<T>>();
    if (!settings)
        settings = App().GetResources().LoadSettings<T>(name).value_or(T{});
    return *settings;
}

} // namespace Yarrow8
