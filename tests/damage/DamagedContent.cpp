/*
 * Mirrors a content folder with real directories and links to the original files, then puts
 * changed files in place of single links. Repack runs an edit over an archive's entries, packs the
 * result and repairs the hash held one level up: a bundle's in the manifest archive, the
 * manifest's in the index. The built-in archive has no such hash to repair.
 */
#include "DamagedContent.h"

#include "engine/assets/ZipReader.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "pack/output/ZipWriter.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;

constexpr std::string_view kManifest = "manifest";
constexpr std::string_view kIndex = "BundleData.json";

} // namespace

DamagedContent::DamagedContent(const std::filesystem::path& original) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(original)) {
        const std::filesystem::path copy = m_Folder / entry.path().lexically_relative(original);
        if (entry.is_directory())
            std::filesystem::create_directory(copy);
        else
            std::filesystem::create_symlink(entry.path(), copy);
    }
}

std::string DamagedContent::Read(std::string_view name) const {
    return *ReadFile(PathOf(name));
}

void DamagedContent::Write(std::string_view name, std::string_view bytes) const {
    // The name may still be a link, and writing through it could change the original content.
    std::filesystem::remove(PathOf(name));
    ASSERT_TRUE(WriteFile(PathOf(name), bytes, Durability::Cached));
}

void DamagedContent::Repack(std::string_view archive, const Edit& edit) const {
    const auto zip = *ZipReader::Open(PathOf(archive), {});
    Pack::Products::Files files;
    for (const std::string& path : zip->Paths()) {
        std::string bytes = *zip->Read(path);
        edit(path, bytes);
        if (!bytes.empty())
            files[path] = std::move(bytes);
    }
    const std::string packed = *Pack::MakeZip(files);
    // Has to come before Write, while the old bytes can still be read.
    const std::string oldHash = Hash128::Of(Read(archive)).ToString();
    Write(archive, packed);

    // Needs the old hash in the text: if find gives npos, replace throws.
    const auto rehash = [&](const std::string& /*path*/, std::string& list) {
        list.replace(list.find(oldHash), oldHash.size(), Hash128::Of(packed).ToString());
    };
    if (archive == kManifest) {
        std::string index = Read(kIndex);
        rehash({}, index);
        Write(kIndex, index);
    } else if (archive != kBuiltIn) {
        // Recurses once: the inner call has the manifest as its archive and ends at the index.
        Repack(kManifest, rehash);
    }
}

std::filesystem::path DamagedContent::PathOf(std::string_view name) const {
    return name == kBuiltIn ? Folder() / name : Folder() / "StreamingAssets/Android" / name;
}

} // namespace Testing
