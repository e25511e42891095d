#pragma once

#include "engine/widgets/Element.h"

namespace Engine {

class TouchBox;
class Widget;

template <class T>
struct Placed {
    T* element;
    Placement placement;
};

/// The running widgets and touch boxes of the scene, back to front. Drawing and hitting share one order, so what
/// looks topmost is topmost.
std::vector<Placed<Widget>> StackWidgets();
std::vector<Placed<TouchBox>> StackTouchBoxes();

/// The part of the screen that the element covers.
template <class T>
Rect ScreenArea(const Placed<T>& placed) {
    return placed.placement.toScreen.Apply(placed.element->LocalRect()).Intersection(placed.placement.clip);
}

} // namespace Engine
