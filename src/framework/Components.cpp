/*
 * Hands the framework's own component types to the registry it is given, in a few calls that do
 * nothing else.
 */
#include "framework/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/assets/BundleInitializers.h"
#include "framework/text/FontDependency.h"
#include "framework/text/TextInitializer.h"
#include "framework/ui/CaptionContrast.h"
#include "framework/ui/Dock.h"
#include "framework/ui/EndAnimation.h"
#include "framework/ui/FixedBoxCollider.h"
#include "framework/ui/RenderQueueController.h"
#include "framework/ui/UIButtonStatus.h"
#include "framework/ui/UICustomSprite.h"
#include "framework/ui/UIFade.h"
#include "framework/ui/UINetworkProgress.h"
#include "framework/ui/UIPopup.h"
#include "framework/ui/UISubTitlePopup.h"
#include "framework/ui/UIToast.h"
#include "framework/ui/UITouchEffect.h"

// A new component needs its header above and its name in one of these lists. Forgetting the header
// stops the build, but a type left out of the lists still compiles and is just not added here.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<BundleSpriteInitializer, BundleTextureInitializer, FontDependency, TextInitializer>();
    registry.Add<CaptionContrast, Dock, EndAnimation, FixedBoxCollider, RenderQueueController>();
    registry.Add<UIButtonStatus, UICustomSprite>();
    registry.Add<UIFade, UINetworkProgress, UIPopup, UISubTitlePopup, UIToast, UITouchEffect>();
}
