/*
 * Enters the engine's own component types in a registry. The Application constructor calls this
 * before the game's registerComponents and before any scene is loaded, so templates can count on
 * these types from the first frame.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Tween.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TextureView.h"

namespace Engine {

// A new engine component has to be added to one of these lists, and its header included above,
// before the registry knows it.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Camera, Panel, Widget, Fill, Sprite, TextureView, Label, Grid, Anchor>();
    registry.Add<TouchBox, Button, Toggle, ProgressBar, Slider, TextInput, ScrollView>();
    registry.Add<TweenPosition, TweenScale, TweenAlpha, TweenColor, Animation, Particles, AudioSource, VideoPlayer>();
}

} // namespace Engine
