#pragma once

#include "engine/base/Digest.h"
#include "engine/base/Result.h"

#include <vector>

namespace Engine {

/// The list of all bundles with the version of each. It is the only asset of the manifest bundle.
struct BundleManifest {
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    struct Bundle {
        std::string name;
        Hash128 hash;
    };

    std::vector<Bundle> bundles;

    static Result<BundleManifest> Parse(std::string_view json);
    std::string ToText() const;
};

} // namespace Engine
