/*
 * Moves a content object along one axis behind a clipping window. Measure gives the content's
 * coordinate at its start and its end, and every motion aims for or returns to that range.
 * LateUpdate advances one motion a frame: a drag comes first and has already moved the content,
 * then a glide to a target, then coasting at the speed the drag left. Coasting ends in a glide,
 * which also brings back content pulled past an end.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

namespace Engine {
namespace {

// Lengths are UI units; speeds and rates are per frame.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 120;
constexpr float kFriction = 0.95F;
constexpr float kOverscrollGrip = 0.4F;
constexpr float kGlideRate = 0.22F;
constexpr float kAtRest = 0.5F;

} // namespace

bool ScrollView::CanScroll() const {
    const Range range = Measure();
    return range.start != range.end;
}

void ScrollView::ResetPosition() {
    SetScrollFraction(PivotFraction());
}

void ScrollView::GlideToPivot() {
    const Range range = Measure();
    m_Speed = 0;
    m_GlideTarget = Lerp(range.start, range.end, PivotFraction());
}

void ScrollView::SetScrollFraction(float fraction) {
    Stop();
    const Range range = Measure();
    SetOffset(Lerp(range.start, range.end, Clamp01(fraction)));
}

void ScrollView::Affect(Placement& placement) const {
    placement.clip = placement.clip.Intersection(placement.toScreen.Apply(LocalRect()));
}

bool ScrollView::WantsDrag(Vec2 offset) const {
    return std::abs(Along(offset)) > kDragThreshold && CanScroll();
}

void ScrollView::Drag(Vec2 offset) {
    m_Dragging = true;
    m_GlideTarget.reset();
    const bool inside = Measure().Clamp(Offset()) == Offset();
    // Past an end the content follows with less than half the movement: 10 units of pointer move
    // it by 4.
    const float step = Along(offset) * (inside ? 1 : kOverscrollGrip);
    // Averaging with the last speed evens out jerky frames: from rest, two steps of 10 give 5 and
    // then 7.5.
    m_Speed = Lerp(m_Speed, step, 0.5F);
    SetOffset(Offset() + step);
}

void ScrollView::Wheel(float notches) {
    m_Speed = 0;
    const float step = (m_Axis == Axis::Vertical ? -notches : notches) * kWheelStep;
    // Adds to a glide still under way, so two quick notches go 240 units. Positive notches lead
    // back to the start on both axes.
    m_GlideTarget = Measure().Clamp(m_GlideTarget.value_or(Offset()) + step);
}

void ScrollView::LateUpdate() {
    Settle();
    if (m_Dragging)
        return;
    if (m_GlideTarget) {
        // Each frame covers 22 percent of the way, 100 left becoming 78 and then about 61, so the
        // last bit is jumped.
        const bool arrived = std::abs(*m_GlideTarget - Offset()) < kAtRest;
        SetOffset(arrived ? *m_GlideTarget : Lerp(Offset(), *m_GlideTarget, kGlideRate));
        if (arrived)
            m_GlideTarget.reset();
        return;
    }
    if (!m_Coasting)
        return;

    SetOffset(Offset() + m_Speed);
    m_Speed *= kFriction;
    const float inside = Measure().Clamp(Offset());
    if (inside != Offset() || std::abs(m_Speed) < kAtRest) {
        // Stop also clears the glide target, so the new one has to be set after it.
        Stop();
        m_GlideTarget = inside;
    }
}

// Runs once after each enabling, but waits, frame by frame, until the content has widgets to
// measure.
void ScrollView::Settle() {
    // Content that nobody has positioned must not first show with a gap before it.
    if (m_Settled || WidgetBounds(*m_Content).IsEmpty())
        return;
    m_Settled = true;
    SetOffset(Measure().Clamp(Offset()));
}

void ScrollView::EndDrag() {
    // Coasts only if there was a drag to end.
    m_Coasting = std::exchange(m_Dragging, false);
}

void ScrollView::Stop() {
    m_Dragging = false;
    m_Coasting = false;
    m_Speed = 0;
    m_GlideTarget.reset();
}

ScrollView::Range ScrollView::Measure() const {
    const Rect window = LocalRect();
    const Rect content = WidgetBounds(*m_Content);
    // The coordinate at which the content's low edge meets the window's, and then the same for the
    // high edges. With a window from -100 to 100, content from -300 to 0 and no padding, these are
    // 200 and 100: the 100 units between them are what does not fit.
    const float minAligned = Along(window.min - content.min) + m_Padding;
    const float maxAligned = Along(window.max - content.max) - m_Padding;
    // Reading order starts at the top, and at the left.
    const Range range = m_Axis == Axis::Vertical ? Range{maxAligned, minAligned} : Range{minAligned, maxAligned};
    if (minAligned > maxAligned)
        return range;
    // Content that fits has no range to scroll, so both ends become the one place where the pivot
    // lets it rest.
    const float rest = Lerp(range.start, range.end, PivotFraction());
    return {rest, rest};
}

float ScrollView::PivotFraction() const {
    const Vec2 pivot = PivotOffset(m_ContentPivot);
    // The pivot counts y from the bottom, while vertical reading starts at the top.
    return m_Axis == Axis::Vertical ? 1 - pivot.y : pivot.x;
}

void ScrollView::SetOffset(float offset) const {
    const Vec2 position = m_Content->Position();
    m_Content->SetPosition(m_Axis == Axis::Vertical ? Vec2{position.x, offset} : Vec2{offset, position.y});
}

} // namespace Engine
