/*
 * Walks the active objects of the scene from the root and lists the running elements of one kind,
 * each with the placement gathered on the way down. The placement is passed by value, so what an
 * object changes reaches its descendants but not its siblings. Widgets and touch boxes share the
 * walk and differ only in the block that is compiled for widgets.
 */
#include "engine/widgets/Stacking.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TouchBox.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

template <class T>
void Collect(const SceneObject& object, Placement placement, std::vector<Placed<T>>& stack) {
    placement.toScreen = placement.toScreen.Then(object.LocalTransform());
    // All effects are applied before anything is stacked, so an element also affects those that
    // precede it on the same object.
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const Element*>(component.get()); element && element->IsRunning())
            element->Affect(placement);
    }
    if constexpr (std::is_same_v<T, Widget>) {
        // This drops the whole subtree. Touch boxes skip the test and stay in their list even when
        // fully faded.
        if (placement.tint.a <= 0)
            return;
        // Resetting the look scale to 1 keeps the children, which inherit the scaled transform,
        // from applying it twice.
        placement.toScreen.scale = placement.toScreen.scale * std::exchange(placement.lookScale, 1);
    }

    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<T*>(component.get()); element && element->IsRunning())
            stack.push_back({element, placement});
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf())
            Collect(*child, placement, stack);
    }
}

template <class T>
std::vector<Placed<T>> Stack() {
    std::vector<Placed<T>> stack;
    Collect(App().GetScene().Root(), {.toScreen = App().View(), .clip = {{}, kScreenSize}}, stack);
    // Stability matters: at equal depth and rank the order of the walk stands, with parents behind
    // their children.
    std::ranges::stable_sort(
        stack, {}, [](const Placed<T>& placed) { return std::pair(placed.placement.depth, placed.placement.rank); });
    return stack;
}

} // namespace

std::vector<Placed<Widget>> StackWidgets() {
    return Stack<Widget>();
}

std::vector<Placed<TouchBox>> StackTouchBoxes() {
    return Stack<TouchBox>();
}

} // namespace Engine
