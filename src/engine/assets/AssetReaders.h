#pragma once

#include "engine/assets/AssetArchive.h"

#include <array>

namespace Engine {

/// One file of an archive.
struct ArchiveEntry {
    std::shared_ptr<const ZipReader> zip;
    std::string path;
};

template <Asset T>
using AssetResult = Result<std::shared_ptr<const T>>;

/// For each kind of asset: the files that hold one, and how to read them.
template <Asset T>
struct AssetReader;

template <>
struct AssetReader<TextAsset> {
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};
    static AssetResult<TextAsset> Read(const ArchiveEntry& entry);
};

template <>
struct AssetReader<Picture> {
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};
    static AssetResult<Picture> Read(const ArchiveEntry& entry);
};

template <>
struct AssetReader<Atlas> {
    static constexpr std::array kExtensions{kDataAssetExtension, kTemplateExtension};
    static AssetResult<Atlas> Read(const ArchiveEntry& entry);
};

template <>
struct AssetReader<AudioClip> {
    static constexpr std::array<std::string_view, 2> kExtensions{".ogg", ".wav"};
    static AssetResult<AudioClip> Read(const ArchiveEntry& entry);
};

template <>
struct AssetReader<VideoClip> {
    static constexpr std::array<std::string_view, 1> kExtensions{".ogv"};
    static AssetResult<VideoClip> Read(const ArchiveEntry& entry);
};

/// The manifest's entry has no extension, so its whole name stands for one.
template <>
struct AssetReader<BundleManifest> {
    static constexpr std::array kExtensions{BundleManifest::kAssetName};
    static AssetResult<BundleManifest> Read(const ArchiveEntry& entry);
};

} // namespace Engine
