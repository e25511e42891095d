#pragma once

#include "framework/Screen.h"

/// Shows a sprite of the widget's atlas at its own size, in its place on the figure.
inline void ShowCostume(Sprite& sprite, std::string name, Vec2 position) {
    sprite.SetSpriteName(std::move(name));
    sprite.MakePixelPerfect();
    sprite.Object().SetPosition(position);
}
