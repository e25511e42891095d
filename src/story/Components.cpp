/*
 * Registers the story's components with the registry it is given, in four groups that follow the
 * folders of the included headers: stage, talk, choice and ending.
 */
#include "story/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "story/choice/UICriticalSituation.h"
#include "story/choice/UIDistractor.h"
#include "story/choice/UIDistractorSlot.h"
#include "story/choice/UIUpperBodyPopup.h"
#include "story/ending/UIEndingSelector.h"
#include "story/ending/UIFinishedEnding.h"
#include "story/stage/UIAnimationEffect.h"
#include "story/stage/UIBackground.h"
#include "story/stage/UICharacter.h"
#include "story/stage/UIEntryEffect.h"
#include "story/stage/UIScreenEffect.h"
#include "story/talk/UIInputNickName.h"
#include "story/talk/UIStoryOption.h"
#include "story/talk/UITalkBox.h"
#include "story/talk/UITalkLog.h"
#include "story/talk/UITalkLogSlot.h"

// A new story component needs its header included above and its class in one of these lists before
// templates can name it.
void RegisterStoryComponents(ComponentRegistry& registry) {
    registry.Add<UIBackground, UICharacter, UIScreenEffect, UIAnimationEffect, UIEntryEffect>();
    registry.Add<UITalkBox, UITalkLog, UITalkLogSlot, UIStoryOption, UIInputNickName>();
    registry.Add<UIDistractor, UIDistractorSlot, UICriticalSituation, UIUpperBodyPopup>();
    registry.Add<UIEndingSelector, UIFinishedEnding>();
}
