/*
 * Adds the component types of the rewards module to the registry that the caller passes in.
 */
#include "rewards/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "rewards/UIHallwayReward.h"
#include "rewards/UIPreferenceDegreeEffect.h"
#include "rewards/UISharePopup.h"

void RegisterRewardsComponents(ComponentRegistry& registry) {
    registry.Add<UIHallwayReward, UIPreferenceDegreeEffect, UISharePopup>();
}
