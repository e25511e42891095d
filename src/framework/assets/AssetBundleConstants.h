#pragma once

#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Yarrow8 {

/// The built-in settings of the bundles.
struct AssetBundleConstants {
    static const AssetBundleConstants& Instance();

    bool UseBundle = false;
    /// What the path of every asset inside a bundle begins with.
    std::string BundleTargetDirectory = "Assets/Editor Default Resources/BundleResources/";
    /// Where bundles are built; the game does not look there.
    std::string BundleDirectory = "Assets/StreamingAssets/";
};
BOOST_DESCRIBE_STRUCT(AssetBundleConstants, (), (UseBundle, BundleTargetDirectory, BundleDirectory))

} // namespace Yarrow8
