/*
 * Collects the texts, the reachable controls and the layout faults of the current screen into one
 * Inspection. One pass goes over the stacked widgets for labels and flaws; the other goes over the
 * touch boxes, back to front, and seeks for each a point that no later box holds. A control
 * without such a point is left out.
 */
#include "engine/widgets/Inspection.h"

#include "engine/scene/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Stacking.h"
#include "engine/widgets/TextInput.h"

#include <cmath>
#include <span>

namespace Engine {
namespace {

constexpr float kSmallestReadableSize = 20;

std::string FirstText(const SceneObject& object) {
    // Searches depth first, the object's own label before its children's. An inactive child is
    // skipped with all that lies below it.
    if (const auto* label = object.GetComponent<Label>(); label && label->IsRunning() && !label->Text().empty())
        return label->PlainText();
    for (const auto& child : object.Children()) {
        if (std::string text = child->IsActiveSelf() ? FirstText(*child) : ""; !text.empty())
            return text;
    }
    return {};
}

/// A whole pixel of the area that none of the covers holds: its middle if possible.
std::optional<Vec2> UncoveredPoint(const Rect& area, std::span<const Rect> covers) {
    // Shares of the width and height, the middle first and then out towards the edges. An empty
    // result means that none of these 49 points was free, not that the area is wholly covered.
    static constexpr std::array kShares{0.5F, 0.25F, 0.75F, 0.08F, 0.92F, 0.02F, 0.98F};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 exact = area.min + area.Size() * Vec2{x, y};
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            // Rounding can leave a thin area: between 10.2 and 10.4 the middle rounds to 10, which
            // is outside.
            if (area.Contains(point) &&
                std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(point); }))
                return point;
        }
    }
    return std::nullopt;
}

void InspectWidgets(Inspection& inspection) {
    for (const Placed<Widget>& placed : StackWidgets()) {
        const Widget& widget = *placed.element;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&widget); sprite && sprite->IsMissing())
            inspection.flaws.push_back(Format("{0}: no sprite \"{1}\"", widget.Object().Path(), sprite->SpriteName()));

        const auto* label = dynamic_cast<const Label*>(&widget);
        // Labels that show nothing are not listed, and their fit is not judged.
        if (!label || label->Text().empty() || label->Alpha() <= 0 || ScreenArea(placed).IsEmpty())
            continue;
        inspection.labels.push_back(label->PlainText());
        if (!label->Fits() || label->PrintedFontSize() < kSmallestReadableSize)
            inspection.flaws.push_back(Format("{0}: no room for \"{1}\"", widget.Object().Path(), label->PlainText()));
    }
}

void InspectControls(Inspection& inspection) {
    const std::vector<Placed<TouchBox>> boxes = StackTouchBoxes();
    std::vector<Rect> areas;
    areas.reserve(boxes.size());
    for (const Placed<TouchBox>& box : boxes)
        areas.push_back(ScreenArea(box));

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TouchBox& box = *boxes[i].element;
        const Handler* handler = box.TapHandler();
        const bool isInput = dynamic_cast<const TextInput*>(&box) != nullptr;
        // An input field counts even without a handler; any other box needs one that is set.
        if (!box.IsInteractable() || areas[i].IsEmpty() || !(isInput || (handler && *handler)))
            continue;
        // Only later boxes can lie over this one. They cover it even when they are not
        // interactable, because a tap stops at the topmost box either way. The point found counts
        // y from the bottom and is flipped for the result.
        if (const std::optional<Vec2> point = UncoveredPoint(areas[i], std::span(areas).subspan(i + 1))) {
            (isInput ? inspection.inputs : inspection.buttons)
                .push_back(
                    {handler ? handler->Name() : "", FirstText(box.Object()), {point->x, kScreenSize.y - point->y}});
        }
    }
}

} // namespace

Inspection Inspect() {
    Inspection inspection;
    InspectWidgets(inspection);
    InspectControls(inspection);
    return inspection;
}

} // namespace Engine
