#pragma once

#include "engine/base/Names.h"

/// The built-in effects, named like their files.
BOOST_DEFINE_ENUM_CLASS(kSOUND_EFFECT, Touch_01, Touch_02, GetItem, Caution, Hint, Purchase, PurchaseRuby,
                        ChoiceConfirm, ChoiceSuccess, ChoiceFail, EnterEpisode)
