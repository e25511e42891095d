/*
 * Hands out the bundle settings by const reference, looked up under the type's own name.
 */
#include "framework/assets/AssetBundleConstants.h"

#include "framework/assets/SettingsAsset.h"

namespace Yarrow8 {

const AssetBundleConstants& AssetBundleConstants::Instance() {
    return SettingsAsset<AssetBundleConstants>("AssetBundleConstants");
}

} // namespace Yarrow8
