#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureView.h"
#include "framework/core/Singletons.h"

namespace Quillmoth {

/// Knows how item icons, DLC pictures and banners are named. Every call also sizes the widget to what it shows.
class SpriteManager : public NewSingletonSceneObject<SpriteManager> {
public:
    enum class kATLAS { Item, DLC };
    BOOST_DESCRIBE_NESTED_ENUM(kATLAS, Item, DLC)

    static void UpdateAtlas(Sprite& sprite, kATLAS atlas);
    /// A larger icon is shrunk into a square of `maxSize`, unless that is 0.
    static void UpdateItemIcon(Sprite& sprite, int itemCode, int maxSize = 0);
    /// By the TYPE and CHARACTER of a DLC row.
    static void UpdateDLCTab(Sprite& enableSprite, Sprite& disableSprite, int type, int character);
    static void UpdateDLCType(Sprite& sprite, int type);
    static void UpdateDLCThumbnail(TextureView& texture, int index);
    static void UpdateDLCIllustThumbnail(TextureView& texture, int index, bool cleared);
    static void UpdateDLCIllust(TextureView& texture, int index);
    static void UpdateLobbyBanner(TextureView& texture, std::string_view imageName);
    /// But a button is made to be stretched, and keeps the size that its template gave it.
    static void UpdateButton(Sprite& sprite, bool active);
    static void UpdateOfferwallCharacer(Sprite& sprite, int type);
    static void UpdateTitleLogo(TextureView& texture);
};

} // namespace Quillmoth
