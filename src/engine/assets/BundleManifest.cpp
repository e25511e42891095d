/*
 * Converts the list of bundles to and from a JSON array of rows with a name and a hash. The rows
 * hold the hash as text, so Parse must validate it, while ToText only formats what is already a
 * hash.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/base/Files.h"
#include "engine/json/Mapper.h"

namespace Engine {

namespace {

struct ManifestRow {
    std::string name;
    std::string hash;
};
BOOST_DESCRIBE_STRUCT(ManifestRow, (), (name, hash))

} // namespace

Result<BundleManifest> BundleManifest::Parse(std::string_view json) {
    const auto rows = FromJsonText<std::vector<ManifestRow>>(json);
    if (!rows)
        return Failure{rows.Error()};

    BundleManifest manifest;
    for (const ManifestRow& row : *rows) {
        const std::optional<Hash128> hash = Hash128::Parse(row.hash);
        // The first bad row fails the whole manifest, so a caller never gets a partial list. Names
        // must be plain file names because the bundle cache uses them as folders.
        if (!hash || !IsPlainFileName(row.name))
            return Failure{"the bundle \"" + row.name + "\" has a malformed name or hash"};
        manifest.bundles.push_back({row.name, *hash});
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    std::vector<ManifestRow> rows;
    rows.reserve(bundles.size());
    for (const Bundle& bundle : bundles)
        rows.push_back({bundle.name, bundle.hash.ToString()});
    return ToJsonText(rows);
}

} // namespace Engine
