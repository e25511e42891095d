/*
 * Writes the packed products as archives and links the fonts. Each bundle is hashed and measured
 * as it is written; the hashes go into the manifest, the manifest is packed as an archive of its
 * own, and that archive's hash goes into the index. The bundles must therefore come before the
 * manifest, and the manifest before the index. Problems are added to the diagnostics and the work
 * goes on.
 */
#include "pack/output/Output.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "pack/output/Fonts.h"
#include "pack/output/ZipWriter.h"

namespace Pack {

namespace {

constexpr std::string_view kBundleFolder = "Android";
constexpr std::string_view kManifestName = "manifest";
constexpr std::string_view kIndexName = "BundleData.json";

/// The first thing that the game reads about its bundles.
struct BundleIndex {
    std::string MANIFEST_NAME;
    std::string HASH;
    std::map<std::string, std::int64_t> BUNDLE_SIZE;
    std::int64_t TOTAL_SIZE = 0;
};
// Boost.Describe sees only the members listed here, so a new member has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(BundleIndex, (), (MANIFEST_NAME, HASH, BUNDLE_SIZE, TOTAL_SIZE))

void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes, Diagnostics& diagnostics) {
    // A file that is missing or cannot be read counts as changed.
    if (const Engine::Result<std::string> old = Engine::ReadFile(file); old && *old == bytes)
        return;
    if (const Engine::Status written = Engine::WriteFile(file, bytes, Engine::Durability::Cached); !written)
        diagnostics.Add(written.Error());
}

/// Gives the bytes it wrote.
std::string WriteZip(const std::filesystem::path& file, const Products::Files& files, const std::string& root,
                     Diagnostics& diagnostics) {
    Engine::Result<std::string> zip = MakeZip(files, root);
    // An empty string marks the failure. It cannot be mistaken for an archive, since even one
    // without files has an end record of 22 bytes.
    if (!zip) {
        diagnostics.Error({file.string()}, "{}", zip.Error());
        return {};
    }
    WriteIfChanged(file, *zip, diagnostics);
    return std::move(*zip);
}

void WriteBundles(Packing& packing, const std::filesystem::path& folder) {
    Engine::BundleManifest manifest;
    BundleIndex index{.MANIFEST_NAME = std::string(kManifestName)};
    for (const auto& [archive, name] : kBundles) {
        const std::string zip =
            WriteZip(folder / name, packing.products.In(archive), packing.settings.bundleRoot, packing.diagnostics);
        // The hash and size come from the bytes in memory, so a bundle that was left untouched on
        // disk is still described.
        manifest.bundles.push_back({std::string(name), Engine::Hash128::Of(zip)});
        index.BUNDLE_SIZE[std::string(name)] = std::ssize(zip);
        index.TOTAL_SIZE += std::ssize(zip);
    }

    const Products::Files manifestFiles{{std::string(Engine::BundleManifest::kAssetName), manifest.ToText()}};
    // The hash covers the whole manifest archive, not just its text. That archive has no root
    // before its entry, and its size is not part of TOTAL_SIZE.
    index.HASH =
        Engine::Hash128::Of(WriteZip(folder / kManifestName, manifestFiles, {}, packing.diagnostics)).ToString();
    WriteIfChanged(folder / kIndexName, Engine::ToJsonText(index), packing.diagnostics);
}

} // namespace

void WriteOutput(Packing& packing, const std::filesystem::path& folder) {
    using Engine::Resources;
    // No root here, which matches the page names that the atlas builder gives to built-in atlases.
    WriteZip(folder / Resources::kArchiveName, packing.products.In(Archive::BuiltIn), {}, packing.diagnostics);
    WriteBundles(packing, folder / Resources::kStreamingAssetsName / kBundleFolder);
    for (const auto& [role, fileName] : packing.settings.fonts) {
        // A font that cannot be linked is reported under its role, and the remaining fonts are
        // still tried.
        if (const Engine::Status linked = LinkFont(fileName, folder / Resources::kFontsName); !linked)
            packing.diagnostics.Error({"theme.json"}, R"(font "{}": {})", role, linked.Error());
    }
}

} // namespace Pack
