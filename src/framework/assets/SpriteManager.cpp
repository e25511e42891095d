/*
 * Turns item codes, DLC rows and picture names into sprite names and bundle paths and puts the
 * result on a widget. Sprites go through the SetSprite helpers and DLC pictures and banners
 * through SetPicture, while the title logo is loaded as a resource. Nothing is remembered here:
 * the widget itself carries its atlas, and the language folder is asked for on each call.
 */
#include "framework/assets/SpriteManager.h"

#include "engine/base/Log.h"
#include "framework/Shortcuts.h"
#include "framework/assets/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/UtilManager.h"

#include <cmath>

namespace Quillmoth {
namespace {

using enum SystemLanguage;

// A name without a sprite leaves the size alone. The warning reads the name back from the widget
// because `name` has been moved from by then.
void SetSprite(Sprite& sprite, std::string name) {
    sprite.SetSpriteName(std::move(name));
    if (sprite.HasSprite())
        sprite.MakePixelPerfect();
    else
        Log::Warning("There is no sprite \"{}\"", sprite.SpriteName());
}

void SetSprite(Sprite& sprite, SpriteManager::kATLAS atlas, std::string name) {
    // The atlas comes first, because the other SetSprite checks at once whether the name gives a
    // sprite.
    SpriteManager::UpdateAtlas(sprite, atlas);
    SetSprite(sprite, std::move(name));
}

void SetPicture(TextureView& texture, kBUNDLE_NAME bundle, std::string_view path) {
    if (ShowPicture(texture, bundle, path))
        texture.MakePixelPerfect();
}

} // namespace

void SpriteManager::UpdateAtlas(Sprite& sprite, kATLAS atlas) {
    // The member's name is also the asset's name: kATLAS::DLC loads Atlas/DLC.asset, so the two
    // must be renamed together.
    const std::string name = EnumName(atlas);
    if (sprite.GetAtlas() && sprite.GetAtlas()->Name() == name)
        return;
    const std::string path = Format("Atlas/{0}.asset", name);
    // When the load fails, the sprite keeps the atlas it had.
    if (auto loaded = ResourceManager::Instance().LoadBundleResource<Atlas>(kBUNDLE_NAME::Atlas, path))
        sprite.SetAtlas(std::move(loaded));
}

void SpriteManager::UpdateItemIcon(Sprite& sprite, int itemCode, int maxSize) {
    SetSprite(sprite, kATLAS::Item, Format("ITEM_{0}", itemCode));
    if (maxSize == 0)
        return;
    const auto side = static_cast<float>(maxSize);
    // Width and height are those that SetSprite has just applied, so the fitting has to follow it.
    const Vec2 fitted = UtilManager::FixedToMaxSize(side, side, sprite.Width(), sprite.Height());
    // Fractions are cut off, not rounded: 63.8 becomes 63.
    sprite.SetSize({std::trunc(fitted.x), std::trunc(fitted.y)});
}

void SpriteManager::UpdateDLCTab(Sprite& enableSprite, Sprite& disableSprite, int type, int character) {
    SetSprite(enableSprite, kATLAS::DLC, Format("tab_{0}_{1}_on", type, character));
    SetSprite(disableSprite, kATLAS::DLC, Format("tab_{0}_{1}_off", type, character));
}

void SpriteManager::UpdateDLCType(Sprite& sprite, int type) {
    SetSprite(sprite, kATLAS::DLC, Format("type_{0}", type));
}

void SpriteManager::UpdateDLCThumbnail(TextureView& texture, int index) {
    const std::string folder = LocalizationSettings::Instance().FolderAmong({Korean, Portuguese, Russian, Spanish});
    SetPicture(texture, kBUNDLE_NAME::DLC, Format("DLC/Thumbnail/{0}/{1}.png", folder, index));
}

void SpriteManager::UpdateDLCIllustThumbnail(TextureView& texture, int index, bool cleared) {
    SetPicture(texture, kBUNDLE_NAME::DLC, Format("DLC/IllustThumbnail/{0}_{1}.png", index, cleared ? "on" : "off"));
}

void SpriteManager::UpdateDLCIllust(TextureView& texture, int index) {
    SetPicture(texture, kBUNDLE_NAME::DLC, Format("DLC/Illust/{0}.png", index));
}

void SpriteManager::UpdateLobbyBanner(TextureView& texture, std::string_view imageName) {
    const std::string folder =
        LocalizationSettings::Instance().FolderAmong({Korean, ChineseSimplified, ChineseTraditional});
    SetPicture(texture, kBUNDLE_NAME::Textures, Format("Textures/Lobby/Banner/{0}/{1}.png", folder, imageName));
}

void SpriteManager::UpdateButton(Sprite& sprite, bool active) {
    sprite.SetSpriteName(active ? "BTN_2_1" : "BTN_2_2");
}

void SpriteManager::UpdateOfferwallCharacer(Sprite& sprite, int type) {
    // No atlas is chosen here, so the sprite must already carry the one with these names.
    SetSprite(sprite, Format("freecharging_cha_{0}", type));
}

void SpriteManager::UpdateTitleLogo(TextureView& texture) {
    const std::string folder =
        LocalizationSettings::Instance().FolderAmong({French, German, Japanese, Korean, Portuguese, Russian, Spanish});
    // A missing logo leaves the texture and its size as they were.
    if (auto logo = ResourceManager::LoadResource<Picture>("Texture/" + folder)) {
        texture.SetPicture(std::move(logo));
        texture.MakePixelPerfect();
    }
}

} // namespace Quillmoth
