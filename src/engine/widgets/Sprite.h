#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

class Atlas;
struct AtlasSprite;

/// Shows a sprite of an atlas. One with a border is stretched in nine slices.
class Sprite : public Widget {
public:
    /// The side towards which a partly filled sprite grows.
    enum class Direction { Right, Up };
    BOOST_DESCRIBE_NESTED_ENUM(Direction, Right, Up)

    const std::shared_ptr<const Atlas>& GetAtlas() const { return m_Atlas; }
    void SetAtlas(std::shared_ptr<const Atlas> atlas) { m_Atlas = std::move(atlas); }
    const std::string& SpriteName() const { return m_Name; }
    /// A name that the atlas lacks shows nothing.
    void SetSpriteName(std::string name) { m_Name = std::move(name); }
    bool HasSprite() const { return Find() != nullptr; }
    /// Named, but not to be found.
    bool IsMissing() const { return !m_Name.empty() && !HasSprite(); }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    Vec2 NaturalSize() const override;
    void Draw(Canvas& canvas) const override;

protected:
    /// Raises the bottom right corner by this share of the height.
    virtual float Slant() const { return 0; }
    const AtlasSprite* Find() const;

private:
    std::shared_ptr<const Atlas> m_Atlas;
    std::string m_Name;
    float m_FillAmount = 1;
    Direction m_FillDirection = Direction::Right;
    bool m_FlipX = false;
    bool m_FlipY = false;
    /// Fits the sprite inside the size instead of stretching it.
    bool m_KeepAspect = false;

    DESCRIBE_COMPONENT(Sprite, Widget, m_Atlas, m_Name, m_FillAmount, m_FillDirection, m_FlipX, m_FlipY, m_KeepAspect)
};

} // namespace Engine
