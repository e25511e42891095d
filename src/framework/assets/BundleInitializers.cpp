/*
 * Puts bundle art on a widget as the object is created, then removes the initializer whether or
 * not the art was found. Without a widget nothing is shown and the object stays.
 */
#include "framework/assets/BundleInitializers.h"

#include "engine/assets/Picture.h"
#include "framework/Shortcuts.h"

namespace Yarrow8 {

void BundleSpriteInitializer::OnCreate() {
    if (!m_Sprite)
        return;
    ShowSprite(*m_Sprite, m_AtlasName, m_SpriteName);
    DisposeObject();
}

// A written name wins; the widget's own is given only when that is empty.
std::string BundleSpriteInitializer::GetSpriteName() const {
    return m_SpriteName.empty() && m_Sprite ? m_Sprite->SpriteName() : m_SpriteName;
}

void BundleTextureInitializer::OnCreate() {
    if (!m_Texture)
        return;
    ShowPicture(*m_Texture, kBUNDLE_NAME::Textures, m_TexturePath + m_TextureName + ".png");
    DisposeObject();
}

std::string BundleTextureInitializer::GetTextureName() const {
    const bool showsOne = m_Texture && m_Texture->GetPicture();
    return m_TextureName.empty() && showsOne ? m_Texture->GetPicture()->Name() : m_TextureName;
}

} // namespace Yarrow8
