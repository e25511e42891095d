/*
 * Turns the index text into a checked record, so that later code can join the manifest's name to a
 * path and parse its hash again.
 */
#include "framework/assets/BundleIndex.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/json/Mapper.h"

namespace Yarrow8 {

Result<ASSET_BUNDLE_DATA> ASSET_BUNDLE_DATA::ParseTo(std::string_view json) {
    auto index = FromJsonText<ASSET_BUNDLE_DATA>(json);
    if (!index)
        return index;
    if (!IsBundleFileName(index->MANIFEST_NAME))
        return Failure{"MANIFEST_NAME is not a plain file name"};
    if (!Hash128::Parse(index->HASH))
        return Failure{"HASH is not 32 hexadecimal digits"};
    return index;
}

// The search for two dots also turns down a name such as "a..b".
bool IsBundleFileName(std::string_view name) {
    return IsPlainFileName(name) && name.find("..") == std::string_view::npos;
}

} // namespace Yarrow8
