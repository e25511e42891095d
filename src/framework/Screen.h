#pragma once

// All that an ordinary screen or slot needs; see docs/screens.md.

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureView.h"
#include "framework/Constants.h"
#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Y8Layer.h"
