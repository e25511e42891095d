#include "support/EditedScripts.h"

#include "engine/assets/AssetArchive.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Files.h"
#include "engine/json/JsonTree.h"
#include "pack/output/ZipWriter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleFolder = "StreamingAssets/Android";

} // namespace

std::string& EditedScripts::operator[](const std::string& path) {
    if (m_Files.empty()) {
        const auto bundle = AssetArchive::Open(m_Shipped / kBundleFolder / "scripts");
        for (const std::string& file : (*bundle)->Paths())
            m_Files[file] = (*bundle)->Load<TextAsset>(file)->text;
    }
    return m_Files[path];
}

void EditedScripts::Remove(const std::string& path) {
    (*this)[path];
    m_Files.erase(path);
}

const fs::path& EditedScripts::Write() {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Shipped)) {
        const fs::path link = m_Content / entry.path().lexically_relative(m_Shipped);
        if (entry.is_directory())
            fs::create_directory(link);
        else
            fs::create_symlink(entry.path(), link);
    }
    const fs::path bundles = m_Content / kBundleFolder;
    const auto replace = [&bundles](std::string_view file, const std::string& bytes) {
        fs::remove(bundles / file);
        EXPECT_TRUE(WriteFile(bundles / file, bytes, Durability::Cached));
        return Hash128::Of(bytes);
    };

    // The index vouches for the manifest, and the manifest for the bundles.
    BundleManifest manifest =
        *(*AssetArchive::Open(bundles / "manifest"))->Load<BundleManifest>(BundleManifest::kAssetName);
    std::ranges::find(manifest.bundles, "scripts", &BundleManifest::Bundle::name)->hash =
        replace("scripts", *Pack::MakeZip(m_Files));
    const Pack::Products::Files manifestFiles{{std::string(BundleManifest::kAssetName), manifest.ToText()}};
    Json index = Json::parse(*ReadFile(bundles / "BundleData.json"));
    index["HASH"] = replace("manifest", *Pack::MakeZip(manifestFiles)).ToString();
    replace("BundleData.json", index.dump());
    return m_Content.Path();
}

} // namespace Testing
