#pragma once

#include "engine/assets/AssetArchive.h"
#include "engine/base/Log.h"
#include "engine/json/Mapper.h"

namespace Engine {

/// The packed content: the assets built into the game, and the folders that ship beside them.
class Resources {
public:
    static constexpr std::string_view kArchiveName = "resources.zip";
    static constexpr std::string_view kStreamingAssetsName = "StreamingAssets";
    static constexpr std::string_view kFontsName = "fonts";

    static Result<std::unique_ptr<Resources>> Open(const std::filesystem::path& contentFolder);

    Resources(std::filesystem::path contentFolder, std::shared_ptr<AssetArchive> archive)
        : m_Folder(std::move(contentFolder)), m_Archive(std::move(archive)) {}

    /// The asset at a path without extension, such as "Theme", "Atlas/Common" or "Sound/BGM/Title"; or null.
    template <Asset T>
    std::shared_ptr<const T> Load(std::string_view path) {
        for (const std::string_view extension : ExtensionsOf<T>()) {
            if (auto asset = m_Archive->Load<T>(std::string(path).append(extension)))
                return asset;
        }
        return nullptr;
    }

    /// The settings asset of that name. Nothing when it is missing, and, with an error logged, when it is malformed.
    template <DescribedRecord T>
    std::optional<T> LoadSettings(std::string_view name) {
        const auto asset = Load<TextAsset>(name);
        if (!asset)
            return std::nullopt;
        Result<T> settings = FromJsonText<T>(asset->text, UnknownKeys::Refuse);
        if (!settings) {
            Log::Error("Settings {}: {}", name, settings.Error());
            return std::nullopt;
        }
        return std::move(*settings);
    }

    /// The paths that begin with the prefix, without their extensions.
    std::vector<std::string> List(std::string_view prefix) const;

    std::filesystem::path StreamingAssetsFolder() const { return m_Folder / kStreamingAssetsName; }
    std::filesystem::path FontsFolder() const { return m_Folder / kFontsName; }

private:
    std::filesystem::path m_Folder;
    std::shared_ptr<AssetArchive> m_Archive;
};

} // namespace Engine
