#pragma once

#include "engine/widgets/TouchBox.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A window, the size of its touch box, over a content object that the player drags, flings or wheels along one
/// axis. It clips what lies below it and measures the content by its widgets.
class ScrollView : public TouchBox {
public:
    enum class Axis { Vertical, Horizontal };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, Vertical, Horizontal)

    /// The parent for rows.
    SceneObject& Content() const { return *m_Content; }
    /// True when the content is longer than the window.
    bool CanScroll() const;

    /// Where ResetPosition goes, and where short content rests: Top or Left is the start, Bottom or Right the end.
    void SetContentPivot(Pivot pivot) { m_ContentPivot = pivot; }
    /// Stops and jumps to the content pivot; GlideToPivot goes there smoothly.
    void ResetPosition();
    void GlideToPivot();
    /// Stops and jumps: 0 is the start, 1 the end.
    void SetScrollFraction(float fraction);

    void Affect(Placement& placement) const override;

    /// For the pointer router. Offsets are UI units; the wheel counts notches.
    bool WantsDrag(Vec2 offset) const;
    void Drag(Vec2 offset);
    void EndDrag();
    void Wheel(float notches);

private:
    /// The content's coordinate when it shows its start and its end; the same one twice when it is short.
    struct Range {
        float start;
        float end;

        float Clamp(float value) const { return std::clamp(value, std::min(start, end), std::max(start, end)); }
    };

    void OnEnable() override { m_Settled = false; }
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    void Settle();
    void Stop();
    Range Measure() const;
    float PivotFraction() const;
    float Along(Vec2 vector) const { return m_Axis == Axis::Vertical ? vector.y : vector.x; }
    float Offset() const { return Along(m_Content->Position()); }
    void SetOffset(float offset) const;

    Handle<SceneObject> m_Content;
    Axis m_Axis = Axis::Vertical;
    Pivot m_ContentPivot = Pivot::TopLeft;
    /// Room left before the first and after the last row.
    float m_Padding = 0;

    bool m_Settled = false;
    bool m_Dragging = false;
    bool m_Coasting = false;
    float m_Speed = 0;
    std::optional<float> m_GlideTarget;

    DESCRIBE_COMPONENT(ScrollView, TouchBox, m_Content, m_Axis, m_ContentPivot, m_Padding)
};

} // namespace Engine
