#pragma once

// A template can name only built-in art. These two fetch art from the bundles when it is built, and then leave.

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureView.h"
#include "framework/core/Y8Object.h"

namespace Yarrow8 {

/// Shows a sprite of the atlas bundle.
class BundleSpriteInitializer : public Y8Object {
public:
    void DisposeObject() override { Remove(); }
    std::string GetSpriteName() const;

private:
    void OnCreate() override;

    OptionalHandle<Sprite> m_Sprite;
    std::string m_AtlasName;
    std::string m_SpriteName;

    DESCRIBE_COMPONENT(BundleSpriteInitializer, Y8Object, m_Sprite, m_AtlasName, m_SpriteName)
};

/// Shows the picture folder + name + ".png" of the textures bundle.
class BundleTextureInitializer : public Y8Object {
public:
    void DisposeObject() override { Remove(); }
    std::string GetTextureName() const;

private:
    void OnCreate() override;

    OptionalHandle<TextureView> m_Texture;
    std::string m_TexturePath;
    std::string m_TextureName;

    DESCRIBE_COMPONENT(BundleTextureInitializer, Y8Object, m_Texture, m_TexturePath, m_TextureName)
};

} // namespace Yarrow8
