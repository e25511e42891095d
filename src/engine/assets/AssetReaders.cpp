/*
 * Builds each kind of asset from its entry in an archive. Text, audio and video are kept as raw
 * bytes, and the atlas and the manifest are parsed from JSON. Pictures, including an atlas's
 * pages, are only described here: they keep the archive and a path, and get their pixels later.
 * Errors are passed back as a Failure and not reported here.
 */
#include "engine/assets/AssetReaders.h"

#include "engine/assets/AtlasFile.h"
#include "engine/assets/PackedPicture.h"
#include "engine/assets/Png.h"
#include "engine/assets/ZipReader.h"
#include "engine/json/Mapper.h"

namespace Engine {

namespace {

std::string NameOf(const ArchiveEntry& entry) {
    // Drops folders and the last extension: "ui/star.png" becomes "star".
    return std::filesystem::path(entry.path).stem().string();
}

// Serves the kinds that are built from a name and then the bytes, in that order. The bytes are
// moved in, not copied.
template <Asset T>
AssetResult<T> ReadNamedBytes(const ArchiveEntry& entry) {
    Result<std::string> bytes = entry.zip->Read(entry.path);
    if (!bytes)
        return Failure{bytes.Error()};
    return std::make_shared<const T>(T{NameOf(entry), std::move(*bytes)});
}

// Rejects a sprite that would read outside its page. The page number is checked first, since it is
// used as an index right after.
bool LiesOnItsPage(const AtlasFile::Sprite& sprite, const std::vector<AtlasFile::Page>& pages) {
    if (sprite.page < 0 || sprite.page >= std::ssize(pages))
        return false;
    const AtlasFile::Page& page = pages[sprite.page];
    // The sum is made in 64 bits, so a huge start and length from the file cannot overflow int and
    // seem to fit. On a page 256 wide, x = 200 with width 56 fits, and width 57 does not.
    const auto fits = [](std::int64_t start, std::int64_t length, int room) {
        return start >= 0 && length > 0 && start + length <= room;
    };
    return fits(sprite.x, sprite.width, page.width) && fits(sprite.y, sprite.height, page.height);
}

Margins BorderOf(const AtlasFile::Sprite& sprite) {
    // A list of any length other than four, the empty one included, counts as no border.
    if (sprite.border.size() != 4)
        return {};
    const auto side = [&sprite](std::size_t index) { return static_cast<float>(sprite.border[index]); };
    return {side(0), side(1), side(2), side(3)};
}

} // namespace

AssetResult<TextAsset> AssetReader<TextAsset>::Read(const ArchiveEntry& entry) {
    return ReadNamedBytes<TextAsset>(entry);
}

AssetResult<AudioClip> AssetReader<AudioClip>::Read(const ArchiveEntry& entry) {
    return ReadNamedBytes<AudioClip>(entry);
}

AssetResult<VideoClip> AssetReader<VideoClip>::Read(const ArchiveEntry& entry) {
    return ReadNamedBytes<VideoClip>(entry);
}

AssetResult<Picture> AssetReader<Picture>::Read(const ArchiveEntry& entry) {
    // Only the header is read, which is enough to learn the size. A picture whose later data is
    // broken therefore loads here and fails when it is decoded.
    const Result<std::string> start = entry.zip->Read(entry.path, Png::kHeaderSize);
    if (!start)
        return Failure{start.Error()};
    const std::optional<Png::Header> header = Png::ReadHeader(*start);
    if (!header)
        return Failure{"not a PNG of a usable size"};
    return {std::make_shared<PackedPicture>(NameOf(entry), header->width, header->height, entry.zip, entry.path)};
}

AssetResult<Atlas> AssetReader<Atlas>::Read(const ArchiveEntry& entry) {
    const Result<std::string> text = entry.zip->Read(entry.path);
    if (!text)
        return Failure{text.Error()};
    const Result<AtlasFile> file = FromJsonText<AtlasFile>(*text, UnknownKeys::Refuse);
    if (!file)
        return Failure{file.Error()};

    const std::string name = NameOf(entry);
    // One picture is made for each page and shared by all sprites on it, so they also share its
    // decoded pixels. Every page takes the atlas's name, and its size comes from the atlas file
    // without opening the PNG.
    std::vector<std::shared_ptr<const Picture>> pages;
    pages.reserve(file->pages.size());
    for (const AtlasFile::Page& page : file->pages)
        pages.push_back(std::make_shared<PackedPicture>(name, page.width, page.height, entry.zip, page.path));

    Atlas::Sprites sprites;
    for (const auto& [spriteName, sprite] : file->sprites) {
        // One bad sprite fails the whole atlas. The check must come before the next statement,
        // which indexes the pages with the sprite's page number.
        if (!LiesOnItsPage(sprite, file->pages))
            return Failure{"the sprite \"" + spriteName + "\" lies outside its page"};
        sprites[spriteName] = {pages[sprite.page], {sprite.x, sprite.y, sprite.width, sprite.height}, BorderOf(sprite)};
    }
    return std::make_shared<const Atlas>(name, std::move(sprites));
}

AssetResult<BundleManifest> AssetReader<BundleManifest>::Read(const ArchiveEntry& entry) {
    const Result<std::string> text = entry.zip->Read(entry.path);
    if (!text)
        return Failure{text.Error()};
    Result<BundleManifest> manifest = BundleManifest::Parse(*text);
    if (!manifest)
        return Failure{manifest.Error()};
    return std::make_shared<const BundleManifest>(std::move(*manifest));
}

} // namespace Engine
