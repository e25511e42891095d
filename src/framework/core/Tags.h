#pragma once

#include "engine/base/Names.h"

/// The tags of scene objects, used by their names.
BOOST_DEFINE_ENUM_CLASS(kTAG, UIRoot, MainCamera, AudioSourceForBGM, AudioSourceForEffect, InputTouchObject,
                        Initialization)
