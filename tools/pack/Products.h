#pragma once

#include "pack/Diagnostics.h"

#include <array>
#include <map>
#include <set>

namespace Pack {

/// Where a packed file goes: the built-in resources, or one of the bundles.
enum class Archive { BuiltIn, Scripts, Atlas, Shop, Sound, Textures, Event, DLC };

struct BundleName {
    Archive archive;
    std::string_view name;
};

/// In the order of the manifest.
inline constexpr std::array<BundleName, 7> kBundles{{
    {Archive::Scripts, "scripts"},
    {Archive::Atlas, "atlas"},
    {Archive::Shop, "shop"},
    {Archive::Sound, "sound"},
    {Archive::Textures, "textures"},
    {Archive::Event, "event"},
    {Archive::DLC, "dlc"},
}};

/// The files that the steps have made so far, by the paths that the game asks for, with their extensions.
class Products {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit Products(Diagnostics& diagnostics) : m_Diagnostics(diagnostics) {}

    /// A second file at the same path is an error at `source`.
    void Add(Archive archive, const std::string& path, std::string bytes, const Place& source);
    /// Such as Has(Archive::Textures, "Textures/BG/Shore.png") or Has(Archive::Sound, "Sound/BGM/Storm.ogg").
    bool Has(Archive archive, std::string_view path) const { return In(archive).contains(path); }
    const Files& In(Archive archive) const { return m_Files.at(static_cast<std::size_t>(archive)); }

    void NoteSprite(Archive archive, std::string_view atlas, std::string_view sprite);
    /// Such as HasSprite(Archive::Atlas, "Item", "ITEM_5001").
    bool HasSprite(Archive archive, std::string_view atlas, std::string_view sprite) const;

private:
    Diagnostics& m_Diagnostics;
    std::array<Files, kBundles.size() + 1> m_Files;
    std::set<std::tuple<Archive, std::string, std::string>> m_Sprites;
};

} // namespace Pack
