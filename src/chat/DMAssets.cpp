/*
 * Builds the paths of the chat pictures and loads them from the texture bundle, trying other
 * languages where a localized one is missing. Language narrows the game's language to those the
 * chats have, and the picture folders follow its result. The loaders can return null, so a caller
 * has to check.
 */
#include "chat/DMAssets.h"

#include "engine/base/Log.h"
#include "framework/Shortcuts.h"
#include "framework/assets/ResourceManager.h"

namespace DMAssets {
namespace {

std::string PathOf(const std::string& name) {
    // The name "cafe" becomes "Textures/DM/cafe.png"; with a language, its folder goes before the
    // name.
    return fmt::format("{}{}.png", kBUNDLE_ILLUST_PATH, name);
}

std::string PathOf(const std::string& name, SystemLanguage language) {
    return PathOf(EnumName(language) + "/" + name);
}

std::shared_ptr<const Picture> Load(const std::string& path) {
    return ResourceManager::Instance().LoadBundleResource<Picture>(kBUNDLE_NAME::Textures, path);
}

std::shared_ptr<const Picture> LoadLocalized(const std::string& name) {
    const SystemLanguage language = Language();
    const std::string path = PathOf(name, language);
    // English returns even a null here, since the fallback below would only try the same path
    // again.
    if (auto picture = Load(path); picture || language == SystemLanguage::English)
        return picture;
    Log::Warning("[DM] localized illust missing : {} -> fallback to English", path);
    return Load(PathOf(name, SystemLanguage::English));
}

} // namespace

SystemLanguage Language() {
    using enum SystemLanguage;
    switch (const SystemLanguage current = LocalizationSettings::Instance().GetCurrentLanguage()) {
    case Korean:
    case ChineseSimplified:
    case ChineseTraditional: return current;
    // Chinese without a script counts as simplified.
    case Chinese: return ChineseSimplified;
    default: return English;
    }
}

void ShowPortrait(Sprite& sprite, int charCode) {
    // The code is padded to two digits, so 7 asks for "dm_tap_07".
    ShowSprite(sprite, kPORTRAIT_ATLAS, fmt::format(kCHARACTER_IMAGE_NAME, charCode));
}

std::shared_ptr<const Picture> LoadIllust(const std::string& name) {
    auto picture = Load(PathOf(name));
    if (!picture)
        Log::Warning("[DM] There is no picture \"{}\"", PathOf(name));
    return picture;
}

std::shared_ptr<const Picture> LoadMessagePicture(const DMIllustData& illust) {
    // A localized picture in Korean is sought in the Korean folder, then the English one, then
    // without a folder; others go straight to the last.
    auto picture = illust.LOCALIZATION ? LoadLocalized(illust.IMAGE_NAME) : nullptr;
    if (!picture)
        picture = Load(PathOf(illust.IMAGE_NAME));
    if (!picture)
        Log::Error("[DM] illust texture NOT FOUND : {} (fallback to text-only layout)", illust.IMAGE_NAME);
    return picture;
}

} // namespace DMAssets
