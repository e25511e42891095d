#pragma once

#include "engine/base/Result.h"
#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace Yarrow8 {

/// The index that lies beside the bundles: where their manifest is, and how many bytes each has.
struct ASSET_BUNDLE_DATA {
    /// Fails unless the manifest has a plain file name and a well-formed hash.
    static Result<ASSET_BUNDLE_DATA> ParseTo(std::string_view json);

    std::string MANIFEST_NAME;
    std::string HASH;
    std::map<std::string, double> BUNDLE_SIZE;
    double TOTAL_SIZE = 0;
};
BOOST_DESCRIBE_STRUCT(ASSET_BUNDLE_DATA, (), (MANIFEST_NAME, HASH, BUNDLE_SIZE, TOTAL_SIZE))

/// Safe to join to a folder or an address. Names of bundles may come from a server.
bool IsBundleFileName(std::string_view name);

} // namespace Yarrow8
