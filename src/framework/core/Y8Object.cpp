/*
 * Moves a scene object to another parent or another layer. The overloads that take text first turn
 * it into a parent object or a layer number, and then leave the work to the overload that takes
 * that.
 */
#include "framework/core/Y8Object.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>

namespace Yarrow8 {
namespace {

constexpr std::array<std::string_view, 2> kLayerNames{"Default", "UI"};

void SetLayerOfTree(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children())
        SetLayerOfTree(*child, layer);
}

} // namespace

void Y8Object::SetParent(SceneObject* parent, bool init) {
    Object().SetParentInPlace(parent);
    if (init)
        Object().ResetTransform();
}

void Y8Object::SetParent(std::string_view tag, bool init) {
    if (SceneObject* parent = Object().GetScene().FindByTag(tag))
        SetParent(parent, init);
}

void Y8Object::SetLayer(std::string_view layerName, bool includeChild) {
    // The place in the table is the layer number, so "UI" gives 1. An unknown name gives 2, the
    // size of the table, and is logged without a change of layer.
    const auto index = static_cast<std::size_t>(std::ranges::find(kLayerNames, layerName) - kLayerNames.begin());
    if (index < kLayerNames.size())
        SetLayer(static_cast<int>(index), includeChild);
    else
        Log::Warning("There is no layer \"{}\"", layerName);
}

void Y8Object::SetLayer(int layerIndex, bool includeChild) {
    if (layerIndex == Object().Layer())
        return;
    if (includeChild)
        SetLayerOfTree(Object(), layerIndex);
    else
        Object().SetLayer(layerIndex);
}

} // namespace Yarrow8
