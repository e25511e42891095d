#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

class Picture;

/// Shows a whole picture; without one, nothing.
class TextureView : public Widget {
public:
    /// What happens when the picture's shape differs from the widget's: distort, leave margins, or crop.
    enum class Fit { Stretch, Contain, Cover };
    BOOST_DESCRIBE_NESTED_ENUM(Fit, Stretch, Contain, Cover)

    const std::shared_ptr<const Picture>& GetPicture() const { return m_Picture; }
    void SetPicture(std::shared_ptr<const Picture> picture) { m_Picture = std::move(picture); }

    Vec2 NaturalSize() const override;
    void Draw(Canvas& canvas) const override;

private:
    std::shared_ptr<const Picture> m_Picture;
    Fit m_Fit = Fit::Stretch;

    DESCRIBE_COMPONENT(TextureView, Widget, m_Picture, m_Fit)
};

} // namespace Engine
